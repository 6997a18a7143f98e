// From a tap, a click or the back key to one of the machine's operations.
#include "slots/corvane_slots.h"

using namespace engine;

// Has to run while the buttons show their normal face, because that face is read from the scene
// here and is what ButtonsUp later restores.
void CorvaneSlots::setUpControls()
{
    for (ButtonInfo& button : buttonInfo) {
        if (button.sprite) {
            button.buttonUp = button.sprite->require<SpriteRenderer>().sprite;
            auto& collider = button.sprite->require<Collider>();
            collider.controlName = nameOf(button.functionType);
            // The state is looked up when the collider asks, not fixed at set-up.
            collider.takesPress = [this] { return buttonsTakePresses(); };
        }
    }
    for (const BonusItemInfo& chest : bonusInfo.bonusItemInfo) {
        auto& collider = chest.object->require<Collider>();
        collider.controlName = "Chest";
        collider.takesPress = [this] { return chestsTakePresses(); };
    }
}

bool CorvaneSlots::buttonsTakePresses() const
{
    return !userData->inBonusGame && !BonusSpinPanel->isActive();
}

// Cannot hold together with buttonsTakePresses, since inBonusGame decides between them.
bool CorvaneSlots::chestsTakePresses() const
{
    return userData->inBonusGame && picks > 0 && !userData->inExternalBonusGame;
}

void CorvaneSlots::handlePresses()
{
    if (input().mouseWentDown()) {
        mouseButtonDown = true;
        press(input().mousePosition());
    }
    if (input().mouseWentUp()) {
        mouseButtonDown = false;
        ButtonsUp();
    }

    // A touch is normally reported as the mouse too, and has then been dealt with above.
    const std::vector<Touch>& touches = input().touches();
    // With no touches the phase counts as Cancelled, so a press whose touch has vanished is still
    // released below.
    const Phase phase = touches.empty() ? Phase::Cancelled : touches.front().phase;
    // Only the first touch is followed. The mouseButtonDown test keeps a touch that was also
    // reported as the mouse from pressing twice.
    if (phase == Phase::Began && !touching && !mouseButtonDown) {
        touching = true;
        press(touches.front().position);
    }
    if (touching && (phase == Phase::Ended || phase == Phase::Cancelled)) {
        touching = false;
        ButtonsUp();
    }
}

void CorvaneSlots::press(Vec2 position)
{
    if (buttonsTakePresses()) {
        Click(position);
    }
    if (chestsTakePresses()) {
        ClickBonus(position);
    }
}

void CorvaneSlots::Click(Vec2 position)
{
    const Ref<Object> hit = raycast(object().require<Camera>(), position, kRayLength);
    if (!hit) {
        return;
    }
    for (const ButtonInfo& button : buttonInfo) {
        if (button.sprite != hit) {
            continue;
        }
        // The face changes even if nothing follows, as with Spin while scattersLeft is not 0.
        button.show(button.buttonDown);
        if (button.functionType != ButtonInfo::FunctionType::Spin) {
            // Called by name, so the text from nameOf has to match the operation's name. Spin goes
            // another way because it carries the stake.
            callLater(nameOf(button.functionType), 0);
        } else if (userData->scattersLeft == 0) {
            object().send("Spin", stake());
        }
    }
}

void CorvaneSlots::ButtonsUp()
{
    // No record is kept of which button was pressed, so all of them get their normal face back.
    for (const ButtonInfo& button : buttonInfo) {
        button.show(button.buttonUp);
    }
}

// Handles one thing at most for each press: the first open one in this order. The quit panel is
// toggled if none is open, or at once while the consent panel is up.
void CorvaneSlots::handleBackKey()
{
    if (consentPanel->isActive()) {
        QuitPanel->setActive(!QuitPanel->isActive());
        return;
    }
    if (doubleWin) {
        doubleWin = false;
    } else if (RateUsPanel->isActive()) {
        rateusoff();
    } else if (isBoost) {
        isBoost = false;
    } else if (isOutOfMoney) {
        isOutOfMoney = false;
    } else if (BonusSpinPanel->isActive()) {
        BonusSpinWin();
    } else {
        QuitPanel->setActive(!QuitPanel->isActive());
    }
}

void CorvaneSlots::onPointerDown()
{
    logInfo("MouseDown");
}

void CorvaneSlots::onPointerUp()
{
    logInfo("Drag ended!");
}
