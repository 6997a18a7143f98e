#pragma once

#include "profile/user_data.h"
#include "slots/records.h"

class Paytable;

/// The slot machine. It lives on the object "SlotCamera", beside that object's camera, sound source and
/// Paytable, and is made afresh at every load of its scene; what has to last is kept on the profile.
///
/// Each group of operations below names the file that holds it.
class CorvaneSlots : public engine::Component {
public:
    /// The entries of `audioInfo`.
    enum class Sound { Spin, ReelStop, FreeSpins, BonusIntro, BonusStart, BonusMusic, ChestPick, BonusEnd };
    /// The values of the profile's `bonusGame`, in the order in which they take turns.
    enum class BonusKind { Chests = 1, Wheel, Memory, Dice, Race };

    // The two entries of `buttonInfo` whose place is fixed.
    static constexpr std::size_t kGambleButton = 5;
    static constexpr std::size_t kCollectButton = 8;
    /// The camera's, once the machine runs.
    static constexpr float kAspect = 0.5859375F;

    static engine::Ref<engine::Object> findObject();

    // ---- Set by the scene ----------------------------------------------------------------------------------

    engine::Template prefabUserData;
    /// The last entry is never drawn.
    std::vector<IconInfo> iconInfo;
    LinesInfo linesInfo;
    PayoutOrder payoutOrder = PayoutOrder::fromLeft;
    std::vector<ButtonInfo> buttonInfo;
    std::vector<DisplayInfo> displayInfo;
    BonusInfo bonusInfo;
    /// How many entries of `betAmounts` can be chosen.
    int maxBet = 0;

    /// The length of the first strip, and by how much each further one is longer and so stops later.
    int iconsPerReel = 0;
    int iconsPerReelDifference = 0;
    float iconSize = 1;
    /// A reel runs this many units past its rest, and comes back by `reboundSpeed` of the gap a second.
    int reboundAmount = 0;
    int reboundSpeed = 0;
    /// Free spins that the end of the next spin grants.
    int tempScatter = 0;

    std::vector<AudioInfo> audioInfo;
    /// These take turns as the spin sound.
    std::vector<const engine::SoundClip*> spinsAudio;
    engine::Ref<engine::SoundSource> specialAudio;
    engine::Ref<engine::SoundSource> bonusSymbolAudio;

    engine::Ref<engine::ParticleSystem> coinShower;
    engine::Ref<engine::Object> bigWin;
    /// Shown while the last reel runs slowly.
    engine::Ref<engine::Object> animacijaBonusSpin;
    engine::Ref<engine::Object> scatterObject;
    engine::Ref<engine::Text> scatterCountObject;
    engine::Ref<engine::Object> doubleWinIdicator;
    /// With the text for the more-bonus offer's time.
    engine::Ref<engine::Object> bonusTimerObject;

    engine::Sprite winBetButtonUpLight;
    engine::Sprite winBetButtonUp;
    engine::Sprite winBetButtonDown;
    engine::Sprite collectBonusButtonUpLight;
    engine::Sprite openChest;
    engine::Sprite closedChest;
    engine::Image doubleWinImage;
    engine::Image boostImage;
    engine::Image outOfMoneyImage;

    engine::Ref<engine::Object> BonusSpinPanel;
    engine::Ref<engine::Object> QuitPanel;
    engine::Ref<engine::Object> NoInternetPanel;
    engine::Ref<engine::Object> RateUsPanel;
    /// The pop-ups, and all panels but the quit panel, wait behind it.
    engine::Ref<engine::Object> consentPanel;
    std::string storeHost;
    std::string privacyHost;

    // ---- Fixed ---------------------------------------------------------------------------------------------

    static constexpr int numOfReels = kReels;
    /// The per-line bet for each value of the profile's `currentBet`.
    static constexpr std::array betAmounts{1.0F, 2.0F, 3.0F};
    /// The height of the middle row, the reels' shift along x, and the gap between two of them.
    static constexpr float reelOffsetY = -1.15F;
    static constexpr float reelOffset = 0.6F;
    static constexpr float reelSpace = 0.225F;
    /// How much lower a blank reel rests.
    static constexpr float blankOffset = 1;
    static constexpr float native_width = 480;
    static constexpr float native_height = 800;

    // ---- State ---------------------------------------------------------------------------------------------

    engine::Ref<UserData> userData;
    engine::Ref<Paytable> paytable;
    engine::Ref<engine::Object> slotCamera;
    bool touching = false;
    bool mouseButtonDown = false;

    std::vector<ReelInfo> reelInfo;
    /// The symbol at each faceIndex().
    std::array<int, kReels * kRows> faceIcons{};
    std::array<int, kReels * kRows> prevFaceIcons{};
    /// For each reel 0 or kBlank.
    std::array<Position, kReels> blankReel{};
    bool iconsSet = false;
    int prevIconCount = 0;

    /// From the press to the stop of the last reel.
    bool spinning = false;
    float curSpinSpeed = 0;
    /// Two bonus symbols are up, so the last reel slows down once the second has stopped.
    bool longSpin = false;
    bool slowSpeed = false;
    std::size_t spinsAudioCounter = 0;
    int bonusIconID = 0;
    /// The bonus symbols heard in this spin.
    int tempBonusCounter = 0;
    float scatterTimer = 0;

    int lineCount = 0;
    std::array<engine::Vec3, kReels * kRows> linePositions{};
    engine::Ref<engine::Object> lines;
    bool generatingLine = false;

    /// All that was credited since the last spin began; the stake of the card gamble.
    float totalPayout = 0;
    bool displayWinningEffects = false;
    float effectsTimer = 0;
    engine::Sprite tempButtonUp;
    engine::Sprite tempButtonDown;
    bool winBetButtonLight = true;
    bool collectBonusButtonLight = true;

    /// kBonusDue while a bonus is due, and 0 otherwise; also the picks that the chests give.
    int tempBonusState = 0;
    int picks = 0;
    float bonusWinnings = 0;
    /// The opacity towards which the fade objects move.
    float fadeValue = 1;

    // Which pop-ups are open.
    bool doubleWin = false;
    bool isBoost = false;
    bool isOutOfMoney = false;

    // ---- corvane_slots.cpp: the life cycle -----------------------------------------------------------------

    /// Credits the profile, and counts the amount into `totalPayout`.
    void AddCoins(float amount, bool increment);
    void AddExperience(float amount);
    void GetSavedData();
    void testLog(std::string_view text);
    engine::Routine Wait(float length);

    // ---- input.cpp -----------------------------------------------------------------------------------------

    void Click(engine::Vec2 position);
    void ButtonsUp();

    // ---- reels.cpp -----------------------------------------------------------------------------------------

    /// Draws new strips, each of which begins with the three symbols that its reel showed.
    void GenerateNewReels();
    void StorePreviousFaceIcons();
    void RemovePreviousReels();
    void UpdateAmountOfReels();
    void UpdateIconsPerReel();
    void PopulateFaceIcons();
    void RepositionReel(int ID, float yPos);

    // ---- spin.cpp ------------------------------------------------------------------------------------------

    engine::Routine Spin(float Deduction);
    void StopReel(int key);
    void EngageScatters();

    // ---- payout.cpp. A `symbol` is its index plus one ------------------------------------------------------

    /// Fixes what each line wins, and whether a bonus follows, before the reels move.
    void CalculatePayout();
    /// Wilds count too.
    int numOfSymbols(int line, int symbol) const;
    int strictNumOfSymbols(int line, int symbol) const;
    bool checkLongSpin(int line, int symbol) const;
    int anyCherry(int line) const;
    int anyBar(int line) const;
    int any7(int line) const;
    int anyBlank(int line, int bonSymb) const;
    /// The last reel on which the line has the high seven, or 0.
    int position(int line) const;
    /// Puts mixed sevens on a line for the next evaluation; the reels do not show them.
    void testPayout(int line);

    // ---- bets.cpp ------------------------------------------------------------------------------------------

    void IncreaseLines();
    void DecreaseLines();
    void IncreaseBet();
    void DecreaseBet();
    void MaxBet();
    /// Despite its name, the per-line bet.
    float GetTotalBet() const;
    void UpdateText();
    void UpdateLineCount(engine::Ref<engine::Text> text);
    void UpdateBetAmount(engine::Ref<engine::Text> text);
    void UpdateTotalBet(engine::Ref<engine::Text> text);
    void UpdateTotalWin(engine::Ref<engine::Text> text);
    void DarkenButtons();
    void LightenButtons();

    // ---- paylines.cpp --------------------------------------------------------------------------------------

    void GenerateLineInfo();
    void LineVisuals(int ID);
    void ReverseLineVisuals(int ID);
    /// Shows the active lines and hides the others.
    void SetVisuals();
    /// An aid for laying out a scene: the next frame makes an empty payline object.
    void CreateLine();
    void GenerateNewLine();

    // ---- win_effects.cpp -----------------------------------------------------------------------------------

    engine::Routine CheckForAnimatedIcons(int r, int s);
    engine::Routine ShowBigWin(float payout);
    engine::Routine HideAnimacijaBonusSpin();

    // ---- gamble_offer.cpp ----------------------------------------------------------------------------------

    /// Leaves for the card gamble while a win is fresh, and for the leaderboard otherwise.
    void PayTable();
    engine::Routine BlinkWinBet();
    void setDefaultButtonLeaderBoard();

    // ---- bonus_rotation.cpp --------------------------------------------------------------------------------

    void CallBonus();
    void SetNextBonus();
    engine::Routine Wheel();
    engine::Routine Memory();
    engine::Routine Dice();
    engine::Routine HorceRace();
    engine::Routine ExternalBonusFade();
    void EndExternalBonusGame();
    void SaveData();
    void HideUserData();
    void ShowUserData();
    engine::Routine ShowCollectBonus();
    void CollectBonus();
    void BonusSpinWin();

    // ---- chests.cpp ----------------------------------------------------------------------------------------

    engine::Routine BonusFade();
    /// Shuffles so that no value keeps its place.
    static void RandomArrangement(std::vector<float>& values);
    void ClickBonus(engine::Vec2 position);
    engine::Routine CheckPicks();
    engine::Routine EndBonusGame();
    void CloseChest();
    static void DrawOutline(engine::Gui& gui, engine::Rect position, std::string_view text, engine::Color outColor);

    // ---- offers.cpp ----------------------------------------------------------------------------------------

    /// One is open, and does not have to wait.
    bool showsPopUp() const;
    void Boost();
    void SetMoreBonus();
    void SetBonusFrequency();
    void ReSetMoreBonus();
    static void setDisplayedTimer(engine::Object& object, float timer);
    void VideoAds();
    void InterstitialAds();

    // ---- panels.cpp ----------------------------------------------------------------------------------------

    void rateuson();
    void rateusoff();
    void CloseInternetPanel();
    void YesQuit();
    void NoQuit();
    void PrivacyPolicy();

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onGui(engine::Gui& gui) override;
    void onPause(bool paused) override;
    void onPointerDown() override;
    void onPointerUp() override;
    const engine::MessageTable& messages() const override;

private:
    static constexpr int kBonusDue = 3;
    static constexpr float kRayLength = 100;
    static constexpr float kBlinkSeconds = 0.3F;

    /// What a scene bonus leaves behind for the machine to find on its return.
    struct Departure {
        const char* scene;
        void (*emptyHolder)();
        bool UserData::*returnFlag;
    };

    // corvane_slots.cpp
    engine::Routine firstFrameRoutine();
    /// No spin, bonus or free spin is running.
    bool isIdle() const;
    engine::SoundSource& ownSound() const;
    /// Null if the scene has no such entry or left it without a clip.
    const AudioInfo* soundEntry(Sound which) const;
    void playOnce(Sound which, engine::Ref<engine::SoundSource> source) const;
    /// The same, after giving the source the entry's volume.
    void playOnceAtItsVolume(Sound which, engine::Ref<engine::SoundSource> source) const;

    // input.cpp
    void setUpControls();
    void handlePresses();
    void press(engine::Vec2 position);
    void handleBackKey();
    bool buttonsTakePresses() const;
    bool chestsTakePresses() const;

    // reels.cpp
    int drawSymbol() const;
    SlotInfo makeSlot(int reel, int index);
    float blankDrop(int reel) const;
    void startReels();
    void moveReels();
    void reboundReels();

    // spin.cpp
    void playSpinSound();
    void soundBonusSymbols(int reel);
    void endSpin();
    void markWinningSlots(const LineInfo& line);
    void grantFreeSpins();
    void runFreeSpins();

    // payout.cpp
    LinePositions positionsOf(int line) const;

    // bets.cpp
    void mendStoredBet();
    int betIndex() const;
    float stake() const;
    int lineTotal() const;
    void stepLines(int step);
    void stepBet(int step);
    void setBet(int index);

    // paylines.cpp
    void drawLine(const LineInfo& line, bool fromTheRight) const;
    void showFirstLines(int count);

    // win_effects.cpp
    void runWinEffects();

    // gamble_offer.cpp
    void offerGamble();

    // bonus_rotation.cpp
    engine::Routine leaveFor(Departure departure);
    engine::Routine playBonusIntro();
    void findDisplays();
    void creditBonusScenes();
    void advertiseAfterBonus();

    // chests.cpp
    void showChests();
    void payChests();
    void setReelsActive(bool active);
    void fadeForChests();
    void drawChestValues(engine::Gui& gui);

    // offers.cpp
    /// Counts a press of the spin button; true if the double-payout offer opens in place of the spin.
    bool countTowardsDoublePayout();
    void findBonusSymbol();
    void countDownMoreBonus();
    void drawPopUps(engine::Gui& gui);
    void acceptOnline(bool& popUp, const std::function<void()>& grant);

    IconInfo::Frequency ownBonusFrequency_ = IconInfo::Frequency::MostCommon;
};
