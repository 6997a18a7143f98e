/*
 * Builds a JSON snapshot of the running game from the driver, the stored preferences, the user's
 * profile and the slot machine. It only reads and runs no frame, so two snapshots in a row
 * describe the same moment of the game. The ordered JSON type keeps the keys in the order written
 * here.
 */
#include "drive/state.h"

#include "slots/corvane_slots.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

Json describeControls(Driver& driver)
{
    Json controls = Json::array();
    for (const auto& [name, centre] : driver.controls()) {
        // Whole window pixels, which can be sent back in a `tap`. Controls that share a name each
        // get an entry, while `press` reaches only the first.
        controls.push_back({{"name", name}, {"x", std::lround(centre.x)}, {"y", std::lround(centre.y)}});
    }
    return controls;
}

Json describePrefs()
{
    Json values = Json::object();
    for (const auto& [key, value] : prefs::store().all()) {
        // The type held by the variant decides the JSON type of the value.
        values[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    return values;
}

Json describeProfile(const UserData* profile)
{
    // Gives a JSON null, so the "profile" key is present even without a profile.
    if (profile == nullptr) {
        return nullptr;
    }
    return {
        {"coins", profile->coins},
        {"level", profile->level},
        {"experience", profile->experience},
        {"currentBet", profile->currentBet},
        {"bonusGame", profile->bonusGame},
        {"inBonusGame", profile->inBonusGame},
        {"winDoubleBet", profile->winDoubleBet},
        {"doubleWinPayout", profile->doubleWinPayout},
    };
}

Json describeSlots(const CorvaneSlots* machine)
{
    if (machine == nullptr) {
        return nullptr;
    }
    Json lines = Json::array();
    for (const LineInfo& line : machine->linesInfo.lineInfo) {
        // One entry per line, in the order of lineInfo.
        lines.push_back(line.LineNumbers.rows());
    }
    return {
        {"spinning", machine->spinning},   {"lineCount", machine->lineCount}, {"totalPayout", machine->totalPayout},
        {"faceIcons", machine->faceIcons}, {"blankReel", machine->blankReel}, {"lines", lines},
    };
}

}  // namespace

Json describeState(Driver& driver)
{
    return {
        {"scene", driver.scene()},
        {"time", engine::timeSinceStart()},
        {"errors", driver.errors()},
        {"texts", driver.texts()},
        {"controls", describeControls(driver)},
        {"prefs", describePrefs()},
        {"profile", describeProfile(UserData::find())},
        {"slots", describeSlots(engine::world().findComponent<CorvaneSlots>())},
    };
}

}  // namespace drive
