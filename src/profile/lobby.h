#pragma once

#include "platform/engine.h"

/// One machine of the lobby.
struct LevelInfo {
    /// The name of an icon that only holds a place: it opens nothing and is never locked.
    static constexpr std::string_view kPlaceholder = "ComingSoon Logo";

    struct NamedImage {
        std::string name{};
        engine::Image image{};
    };

    /// Without an image the entry leaves a gap.
    NamedImage Icon{};
    std::string sceneName{};
    int levelToUnlock = 0;
};

/// A row of slot machines to choose from, five to a page. All its lengths are screen pixels.
class Lobby : public engine::Component {
public:
    static constexpr int kPerPage = 5;
    static constexpr int kPages = 5;
    /// Of the row and of the page buttons, unless the scene moves them.
    static constexpr float kTop = 90;
    /// Between two machines' buttons, and round them.
    static constexpr float kGap = 5;
    /// How far the page buttons reach in from the sides of the screen.
    static constexpr float kPageButtonReach = 115;

    engine::GuiSkin menuSkin;
    /// Instantiated if the run has no profile yet.
    engine::Template userData;
    std::vector<LevelInfo> slotData;
    float top = kTop;
    engine::Vec2 buttonSize{0};
    engine::Image lockTexture;
    engine::Vec2 lockSize{0};
    /// From the top left of a machine's button.
    engine::Vec2 lockOffset{0};
    int pageNumber = 0;

protected:
    void onFirstFrame() override;
    void onGui(engine::Gui& gui) override;

private:
    engine::Routine provideProfile();
    void showRow(engine::Gui& gui, float height) const;
    void showMachine(engine::Gui& gui, const LevelInfo& machine, engine::Rect button) const;
};
