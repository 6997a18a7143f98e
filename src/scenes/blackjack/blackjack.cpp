#include "bonus/cards/depth_sort.h"
#include "bonus/cards/game_button.h"
#include "scenes/blackjack/pack.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"
#include "scenes/scenes.h"

#include <cmath>

namespace scenes {
namespace {

using namespace engine;

// The places that assets/art/cards/table.svg leaves.
constexpr Vec2 kFirstCard{102, 388};
constexpr Vec2 kDeck{398, 160};
constexpr Rect kMessage{68, 194, 236, 48};

/// From the camera to the row of cards, and to the deck. A deck any farther back would make a card fly beneath
/// the row instead of over it.
constexpr float kRowDistance = 6;
constexpr float kDeckDistance = 8;

/// Cards have order 0, so that they fly over all of this.
constexpr int kTableOrder = -1;

/// Shows and sounds a press on its object's collider.
class KeyFace final : public Component {
public:
    KeyFace(const Image& up, const Image& down) : faces_{up, down} {}

private:
    void onPointerDown() override
    {
        show(faces_.down);
        playSound(clickSound());
    }
    void onPointerUp() override { show(faces_.up); }
    void show(const Image& face) const { object().require<SpriteRenderer>().sprite.image = face; }

    ButtonFaces faces_;
};

/// A camera that shows the row of cards at the size at which they are drawn, beginning at kFirstCard.
Camera& addTableCamera()
{
    const Vec2 toCentre = (kDesignSize / 2.0F - kFirstCard) / kCardPixelsPerUnit;
    Camera& camera = addCamera("Main Camera", CardGame::kFirstPlace + Vec3{toCentre.x, -toCentre.y, -kRowDistance});
    camera.fieldOfView = 2 * std::atan(kDesignSize.y / 2 / kCardPixelsPerUnit / kRowDistance) / radians(1);
    camera.object().add<DepthSort>();
    return camera;
}

/// Adds a centred row of keys. `sheet` has a row for each message, with its key up and pressed.
void addKeys(const Stage& table, std::string_view sheet, float y, const std::vector<std::string>& messages)
{
    const Ref<CardGame> game = table.object().require<CardGame>();
    const int count = static_cast<int>(messages.size());
    const std::vector<Image> faces = image(sheet).cells(2, count);
    const Vec2 size = faces.front().size();
    for (int i = 0; i < count; ++i) {
        const std::string& message = messages[i];
        const float x = (kDesignSize.x + size.x * (2 * i + 1 - count)) / 2;
        Object& key = table.picture(message, faces[2 * i], {x, y}).object();
        key.add<KeyFace>(faces[2 * i], faces[2 * i + 1]);
        key.add<GameButton>().Message = message;

        auto& collider = key.add<Collider>(Vec3{table.toUnits(size), 0});
        collider.controlName = message;
        collider.takesPress = [game, message] { return message == "collect" || game->answersGuesses(); };
    }
}

void addMessages(const Stage& table)
{
    const auto add = [&](std::string name, std::string text, const TextStyle& style) -> Object& {
        Object& message =
            table.text(std::move(name), std::move(text), style, kMessage.centre(), kMessage.width).object();
        message.add<Animator>(popIn());
        return message;
    };
    TextStyle loss = numberStyle(30);
    loss.color = kCream;
    loss.shade = Color::hex(0xFF7A72);

    add("MessagePlayerWins", "At stake: ", numberStyle(30)).add<SoundSource>(sound("cards/right"));
    add("MessageDealerWins", "Bad luck!", loss).add<SoundSource>(sound("cards/wrong"));
    add("MessageTie", "A tie", labelStyle(30));
}

}  // namespace

void buildBlackjack(const Settings& /*settings*/)
{
    const Camera& camera = addTableCamera();
    Object& root = world().create("CardGame");
    root.add<SoundSource>(sound("cards/music"), 0.6F).loop = true;
    root.add<CardGame>().Deck = addPack();

    const Stage table = Stage::before(camera, kRowDistance, root).withOrder(kTableOrder);
    table.picture("Table", image("cards/table"));
    addFireflies(table, {20, 60, 440, 120}).order = kTableOrder;
    addMessages(table);
    addKeys(table, "cards/colour_keys", 566, {"red", "black"});
    addKeys(table, "cards/suit_keys", 640, {"herc", "karon", "pik", "tref"});
    addKeys(table, "cards/collect_key", 714, {"collect"});

    root.addChild("DefOkvir").add<SpriteRenderer>(cardFrame()).enabled = false;
    const Vec2 deckOnScreen = Vec2{kDeck.x, kDesignSize.y - kDeck.y} * designToScreen();
    root.addChild("Deck-Plane").setPosition(camera.screenToWorld({deckOnScreen, kDeckDistance}));
}

}  // namespace scenes
