#pragma once

#include "platform/engine/object.h"
#include "platform/engine/ui.h"

#include <functional>
#include <string>

namespace adverts {

/// How the placeholders look, which is the game's business. Each makes `root` a canvas and draws on it;
/// `caption` says which network's advert would be there.
struct Look {
    /// Keeps to the bottom 50 design pixels.
    std::function<void(engine::Object& root, const std::string& caption)> banner;
    /// Fills the screen, and gives the button that is to close it.
    std::function<engine::Button&(engine::Object& root, const std::string& caption)> card;
};

/// Where all networks show their placeholders: above the game, and across scene loads.
class Screen {
public:
    explicit Screen(Look look) : look_(std::move(look)) {}

    /// Takes the place of any other banner, and stays until it is destroyed.
    engine::Object& showBanner(const std::string& caption);
    /// Takes all input until the player closes it. False, and nothing happens, while another card shows.
    bool showCard(
        const std::string& caption, std::function<void()> onClosed = [] {});

private:
    Look look_;
    engine::Ref<engine::Object> banner_;
    engine::Ref<engine::Object> card_;
};

}  // namespace adverts
