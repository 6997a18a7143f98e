#pragma once

#include "platform/engine.h"
#include "profile/audio_info.h"

class Ads;

/// The player's profile: the one object that outlives scene loads. It holds the balance, the level, the
/// timers, and whatever the slot machine must find again when its scene comes back.
///
/// user_data.cpp has the life cycle and the timers, user_data_coins.cpp the balance and the experience, and
/// user_data_prefs.cpp what is stored.
class UserData : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "UserData(Clone)";
    static constexpr std::string_view kTag = "Player";
    /// The experience bar's x scale when it is full.
    static constexpr float kFullBarScale = 148.5F;

    /// Instantiates `profile` at `creator` unless the run has its profile already.
    static void createOnce(const engine::Template& profile, const engine::Object& creator);
    /// The run's profile, or null while there is none.
    static UserData* find();
    /// The balance that a profile made now would start with.
    static float storedCoins();

    // Set by the template.
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::SpriteRenderer> expBar;
    /// Entry 0 loops while the balance counts up, and entry 1 plays when it arrives.
    std::vector<AudioInfo> audioInfo;

    engine::Ref<Ads> ads;

    // Balance and level.
    float coins = 0;
    /// The balance as it is shown.
    float fluxCoins = 0;
    /// The count-up's rate in coins a second, and what that gains in each frame.
    int incrementMuliplier = 0;
    float fluxInc = 0;
    int level = 0;
    float experience = 0;
    float lastLevelExperience = 0;
    float experienceToLevel = 0;

    // The slot machine's state.
    /// An index into its table of bets.
    float currentBet = 0;
    bool dataSaved = false;
    /// A fresh win may be gambled.
    bool winDoubleBet = false;
    /// The kind of the last bonus, 1 to 5.
    int bonusGame = 0;
    bool inBonusGame = false;
    bool inExternalBonusGame = false;
    /// Presses of the spin button since the last bonus-spin panel, and how many bring the next.
    int counterBonus = 0;
    int nextBonus = 0;
    /// The panel has fallen due and has not been answered. It shows whenever the machine is idle.
    bool bonusSpinDue = false;
    int scattersLeft = 0;
    bool scatterSpinning = false;
    int interstitialCounter = 0;
    int interstitialBonusCounter = 0;
    engine::Ref<engine::Object> objCoinInfo;
    engine::Ref<engine::Object> objExpInfo;
    engine::Ref<engine::Object> objLevelInfo;

    // Which scene the slot machine left for, and so which holder it credits on its return.
    bool isDoubleWinScene = false;
    bool isWheelScene = false;
    bool isMemoryScene = false;
    bool isHorceRace = false;

    // Offers. Timers are the seconds left.
    bool doubleWinEnabled = false;
    int counterDoubleWin = 0;
    int nextDoubleWinPopup = 0;
    bool doubleWinPayout = false;
    float doubleWinPayoutTimer = 0;
    bool isMoreBonus = false;
    float moreBonusTimer = 0;
    int tempBonusFrequency = 0;

    // The free bonus and the notification.
    bool freeBonusActive = false;
    engine::Instant lastFreeBonusDate;
    std::string lastFreeBonus;
    float intervalTimer = 0;
    int freeBonusPeriod = 0;
    int notificationPeriod = 0;

    // Asking for a rating.
    bool review = false;
    bool rateusactive = false;
    int reviewCounter = 0;
    int counterrateUs = 0;
    int NextrateUs = 0;

    // Nothing uses these, but stored profiles have them.
    bool isMoreScatter = false;
    float moreScatterTimer = 0;
    int tempScatterFrequency = 0;
    int loadingScreenbr = 0;

    /// Changes the balance and stores it. With `increment` the display counts up, from 10 x `speed` coins a second.
    virtual void AddCoins(float amount, bool increment, int speed);
    /// Raises the level by one at the most.
    virtual void AddExperience(float amount);
    virtual void UpdateUserInfo();
    virtual void SetDoubleWinPayout();
    virtual void ResetDoubleWinPayout();
    virtual void SavePrefs();
    virtual void LoadPrefs();
    virtual void SetBoolPrefs(std::string_view prefs, bool value);
    virtual bool GetBoolPrefs(std::string_view prefs);
    virtual void SetTimePrefs(std::string_view prefs, engine::Instant value);
    /// Where no date is stored, stores the present and gives that.
    virtual engine::Instant GetTimePrefs(std::string_view prefs);
    virtual void setLastFreeBonus();
    virtual void SetNotification();

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPause(bool pauseStatus) override;
    void onQuit() override;

private:
    static void writeFirstRunValues();
    void countLaunch();
    void loadExperience();
    void countUp();
    void playCountSound(std::size_t entry, bool loop);
    void updateExperienceBar();
    void checkFreeBonus();

    engine::Ref<engine::SoundSource> soundSource_;
};
