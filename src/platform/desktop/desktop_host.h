#pragma once

#include "platform/engine/host.h"

namespace desktop {

class DesktopHost final : public engine::Host {
public:
    engine::Instant now() const override { return engine::systemTime(); }
    /// True if any network interface but the loopback is up.
    bool isOnline() const override;
    bool isAndroid() const override { return false; }
    void openUrl(const std::string& url) override;
    void keepScreenAwake() override;
};

/// The folder in which the system keeps this user's data for the game.
std::string userDataFolder();

}  // namespace desktop
