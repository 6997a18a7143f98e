// What the scene tells the slot machine about its symbols, lines, buttons and chests, and what the machine
// keeps about its reels.
#pragma once

#include "platform/engine.h"
#include "slots/pay_rules.h"

#include <array>

/// Where a reel's row, 0 at the top, stands among the nine positions of the face.
constexpr int faceIndex(int reel, int row)
{
    return kRows * reel + row;
}

/// One symbol. Its role follows from its place in the table; see Symbol.
struct IconInfo {
    enum class IconType { Normal, Bonus, Scatter, Wild };
    /// A drawn symbol is kept with a chance of 1, 1/2, 1/3 or 1/4.
    enum class Frequency { MostCommon, Common, LessCommon, Rare };

    std::string Name;
    engine::Sprite sprite;
    /// Played once when it wins; the first frame stays afterwards.
    std::vector<engine::Sprite> spriteAnimation{};
    /// Despite its name, the seconds for which each frame shows.
    float animatedFramesPerSecond = 0;
    IconType iconType = IconType::Normal;
    Frequency frequency = Frequency::MostCommon;
};

/// One place on a reel's strip.
struct SlotInfo {
    int ID = 0;
    engine::Ref<engine::Object> sprite;
    engine::Vec2 size{0};
    /// It is part of a win.
    bool canAnimate = false;
};

struct ReelInfo {
    engine::Ref<engine::Object> reel;
    /// From the bottom up. The reel comes to rest on the last three.
    std::vector<SlotInfo> slotOrder;
    bool spinning = false;
    /// The height at which it rests.
    float targetPosition = 0;

    /// The index of the slot that a row, 0 at the top, shows at rest.
    int slotOfRow(int row) const { return static_cast<int>(slotOrder.size()) - 1 - row; }
};

struct LineNumbersInfo {
    enum class slot { Top, Middle, Bottom };

    slot firstReel = slot::Top;
    slot secondReel = slot::Top;
    slot thirdReel = slot::Top;

    std::array<int, kReels> rows() const
    {
        return {static_cast<int>(firstReel), static_cast<int>(secondReel), static_cast<int>(thirdReel)};
    }
};

/// One payline.
struct LineInfo {
    static constexpr int kNoMark = 4;

    LineNumbersInfo LineNumbers;
    /// With an x above 0 the line is drawn from the right.
    engine::Vec3 lineBoxPosition{0};
    /// Carries the line renderer that leads in from the number box, and a child with one for each reel.
    engine::Ref<engine::Object> lineParent;
    engine::Color thisColor;

    // Filled by the machine.
    /// Its face index on each reel.
    std::array<int, kReels> lineNumbers{};
    float winningValue = 0;
    bool winner = false;
    /// For each reel the row that is part of the win, or kNoMark.
    std::array<int, kReels> winningIconIDs{};

    void setShown(bool shown) const;
};

struct LinesInfo {
    engine::Shader lineShader = engine::Shader::Unlit;
    float lineWidth = 0;
    std::vector<LineInfo> lineInfo;
};

/// Which reel each of a line's marks is meant for.
enum class PayoutOrder { fromLeft, fromRight };

struct ButtonInfo {
    enum class FunctionType {
        Spin,
        DecreaseLines,
        IncreaseLines,
        DecreaseBet,
        IncreaseBet,
        PayTable,  // the gamble after a win, and the leaderboard otherwise
        MaxBet,
        Settings,
        Lobby,
        Boost,
        CollectBonus,
    };

    /// With a sprite renderer and a collider.
    engine::Ref<engine::Object> sprite;
    /// Taken from the sprite renderer when the machine is created.
    engine::Sprite buttonUp{};
    engine::Sprite buttonDown{};
    FunctionType functionType = FunctionType::Spin;

    void show(const engine::Sprite& face) const;
};

struct DisplayInfo {
    enum class FunctionType { LineCount, BetAmount, TotalBet, TotalWin };

    engine::Ref<engine::Text> textObject;
    FunctionType functionType = FunctionType::LineCount;
};

std::string nameOf(ButtonInfo::FunctionType kind);
std::string nameOf(DisplayInfo::FunctionType kind);

/// What a chest holds.
class BonusObjectValue : public engine::Component {
public:
    float Value = 0;
    bool displayValue = false;
};

struct BonusItemInfo {
    /// Tagged "Item", with a BonusObjectValue, and a sprite renderer and a collider that start disabled.
    engine::Ref<engine::Object> object;
    float valueOpacity = 0;
};

/// The bonus intro and the chest pick.
struct BonusInfo {
    /// With an animator that has "ShowBonusWord".
    engine::Ref<engine::Object> bonusText;
    /// With an animator that has "BonusStart" and perhaps "BonusEnd", and a sound source for the music.
    engine::Ref<engine::Object> bonusBackground;
    engine::Ref<engine::Object> bonusInfoParent;
    /// Shows the picks left.
    engine::Ref<engine::Text> bonusAmountText;
    /// With a sound source beside it.
    engine::Ref<engine::Camera> bonusCamera;
    std::vector<BonusItemInfo> bonusItemInfo;
    /// For a bet of 1 a line; at least one for each chest.
    std::vector<float> winningAmounts;
    /// Faded out to show the chests.
    std::vector<engine::Ref<engine::SpriteRenderer>> fadeObjects;
};
