#pragma once

#include "bonus/race/camera_follow_horse.h"
#include "bonus/race/horse.h"
#include "profile/hand_off.h"

/// The horse race: it takes the player's pick, places the horses as they cross the line, writes the board and
/// leaves the prize in BetScore for the slot scene.
class Game final : public engine::Component {
public:
    struct HorseInfo {
        engine::Ref<::Horse> HorseScripts;
    };

    static constexpr int kBoardPlaces = 6;

    /// The stake, set anew in each race's first frame.
    static inline float PlayerCredits = 0;
    /// 0 until the player's horse has crossed the line.
    float PlayerWins = 0;

    engine::GuiStyle MinimapItem;
    engine::GuiStyle MinimapBox;
    engine::Ref<engine::SoundSource> StartRaceAudio;
    engine::Ref<engine::SoundSource> HorsesNoiseAudio;
    engine::Ref<engine::SoundSource> EndRaceAudio;
    /// In the order of the buttons at first, and by place once horses arrive.
    std::vector<HorseInfo> HorsesInfo;
    /// The colour buttons.
    engine::Ref<engine::Object> ButtonHorseOff;
    /// Announces that horses are arriving.
    engine::Ref<engine::Object> TextOn;
    /// The parent of the horses.
    engine::Ref<engine::Object> Horse;
    engine::Ref<engine::Object> youWinText;
    engine::Ref<engine::Object> buttoncollect;
    /// A line for each place, and then the winnings.
    std::array<engine::Ref<engine::Text>, kBoardPlaces + 1> FinishText;
    engine::Ref<CameraFollowHorse> CameraFollowerScript;

    bool IsStarted = false;
    engine::Ref<::Horse> playerHorse;

    void ButtonHorseBlue() { StartRace(0); }
    void ButtonHorseCyan() { StartRace(1); }
    void ButtonHorseGreen() { StartRace(2); }
    void ButtonHorsePink() { StartRace(3); }
    void ButtonHorseRed() { StartRace(4); }
    void ButtonHorseYellow() { StartRace(5); }
    /// Starts the race with the horse of `HorsesInfo[i]` as the player's.
    void StartRace(int i);
    /// Brings the board up to date and, after the last horse but one, shows the results.
    engine::Routine endtext();
    void Back();

    /// What the race is run for: the player's own coins in a bet game, and otherwise a fixed sum.
    float stake() const;
    /// How many stakes a place wins.
    static int CheckMiltiplier(int place);
    static std::string getOrdinalSuffix(int num);
    /// "1st", "2nd" and so on.
    static std::string ordinal(int place);

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onGui(engine::Gui& gui) override;

    void place(::Horse& horse);
    void writeLine(const ::Horse& horse);

    /// The next place to hand out.
    int tmp = 1;
    BetScore betScore;
};
