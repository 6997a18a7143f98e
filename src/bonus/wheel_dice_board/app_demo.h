#pragma once

#include "platform/engine.h"
#include "profile/hand_off.h"

/// The dice bonus: a tap throws two dice, once, and their value goes back to the slot machine.
/// The scene needs a dice::Table and an object "spawnPoint" from which to throw.
class AppDemo : public engine::Component {
public:
    std::string DieType = "d6-red-dots";
    /// With the styles "diceDesc", "startBtn" and "winLabel", each of a fixed height.
    engine::GuiSkin MainGUISkin;
    /// The description shows only if this is set.
    engine::Image ScoreMultiplierTexture;
    // Either may be left out.
    engine::Ref<engine::SoundSource> WinAudio;
    engine::Ref<engine::SoundSource> RollAudio;

    bool awaitsThrow() const;
    bool hasResult() const;

    /// Between 90 and 160 long, down and into the tray.
    engine::Vec3 Force() const;

protected:
    void onFirstFrame() override;
    void onFrame() override;
    void onGui(engine::Gui& gui) override;

private:
    void UpdateRoll();
    engine::Routine Back();

    /// Where a tap throws, in screen pixels from the top left.
    static engine::Rect GameAreaRect();
    static engine::Vec2 GuiMousePosition();
    static bool PointInRect(engine::Vec2 point, engine::Rect rect) { return rect.contains(point); }

    bool diceRolledFlag = false;
    bool canPlayWinAudio = false;
    bool isLeaving_ = false;
    MemoryScore memoryScore;
    engine::Ref<engine::Object> spawnPoint;
};
