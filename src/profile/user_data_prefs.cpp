/*
 * Moves the profile between its fields and the key-value store. On a first run the starting values
 * are written before anything is loaded; LoadPrefs(), countLaunch() and loadExperience() then fill
 * the fields. SavePrefs() leaves out the level and the experience, because AddExperience() stores
 * those as they change. Floats that the later arithmetic depends on go through readFinite(), and
 * dates through packDate() and unpackDate().
 */
#include "platform/prefs.h"
#include "profile/stored_date.h"
#include "profile/user_data.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kFirstCoins = 500;
constexpr float kFirstThreshold = 1000;

/// The rating is asked for at the third launch, and again whenever the launch counter has climbed from 3 to 8.
constexpr int kFirstAskingLaunch = 3;
constexpr int kNextAskingCount = 8;

void reportImpossible(std::string_view key)
{
    logError("The stored \"" + std::string{key} + "\" is not a value that the game writes; it starts afresh.");
}

/// Reads a float, and replaces a stored value that is no finite number.
float readFinite(std::string_view key, float firstRunValue)
{
    prefs::Store& store = prefs::store();
    // A key that exists but yields no float counts as impossible as well. An absent key is neither
    // reported nor written.
    if (const std::optional<float> value = store.findFloat(key); store.has(key) && !(value && std::isfinite(*value))) {
        reportImpossible(key);
        store.setFloat(key, firstRunValue);
    }
    return store.getFloat(key);
}

}  // namespace

float UserData::storedCoins()
{
    // Stores nothing when the key is absent, because onCreate() takes a missing balance as the
    // sign of a first run. Writing it here would leave the other keys without their starting
    // values.
    return prefs::store().has("Coins") ? readFinite("Coins", kFirstCoins) : kFirstCoins;
}

void UserData::writeFirstRunValues()
{
    prefs::Store& store = prefs::store();
    store.setFloat("Coins", kFirstCoins);
    store.setInt("Level", 1);
    store.setFloat("Experience", 0);
    store.setFloat("LastLevelExperience", 0);
    store.setFloat("ExperienceToLevel", kFirstThreshold);
    store.setInt("ReviewCounter", 1);
    store.setInt("rateUsCounter", 0);
    store.setInt("BonusGame", 4);
    store.setInt("InterstitialCounter", 0);
}

void UserData::countLaunch()
{
    prefs::Store& store = prefs::store();
    reviewCounter = store.getInt("ReviewCounter");
    counterrateUs = store.getInt("rateUsCounter");
    if (!rateusactive) {
        counterrateUs = saturateToInt(counterrateUs + 1.0);
        NextrateUs = kNextAskingCount;
        logInfo("Rate Us " + toText(counterrateUs));
    }
    // The counters start at 1 and 0, so the third launch meets the first condition and leaves the
    // second counter at 3. Five launches later it reaches 8, the rating is asked for again, and it
    // returns to 3.
    if (reviewCounter == kFirstAskingLaunch || counterrateUs == NextrateUs) {
        review = true;
        counterrateUs = kFirstAskingLaunch;
    }
    logInfo(toText(reviewCounter));
    // The sum is a double, so a counter at the largest int stays there and does not overflow.
    reviewCounter = saturateToInt(reviewCounter + 1.0);
    store.setInt("rateUsCounter", counterrateUs);
    store.setInt("ReviewCounter", reviewCounter);
}

void UserData::loadExperience()
{
    prefs::Store& store = prefs::store();
    level = store.getInt("Level");
    experience = readFinite("Experience", 0);
    lastLevelExperience = readFinite("LastLevelExperience", 0);
    experienceToLevel = readFinite("ExperienceToLevel", kFirstThreshold);
    // Equal thresholds would make updateExperienceBar() divide by zero, and reversed ones would
    // give it a negative range. The pair is replaced together, while the level and the experience
    // stay as they are.
    if (experienceToLevel <= lastLevelExperience) {
        reportImpossible("ExperienceToLevel");
        lastLevelExperience = 0;
        experienceToLevel = kFirstThreshold;
        store.setFloat("LastLevelExperience", lastLevelExperience);
        store.setFloat("ExperienceToLevel", experienceToLevel);
    }
}

void UserData::SavePrefs()
{
    prefs::Store& store = prefs::store();
    store.setFloat("Coins", coins);
    store.setFloat("CurrentBet", currentBet);
    store.setInt("BonusGame", bonusGame);
    store.setInt("loadingScreenbr", loadingScreenbr);
    store.setInt("InterstitialCounter", interstitialCounter);
    store.setInt("interstitialBonusCounter", interstitialBonusCounter);
    SetBoolPrefs("FreeBonusActive", freeBonusActive);
    SetBoolPrefs("DoubleWinPayout", doubleWinPayout);
    store.setFloat("DoubleWinPayoutTimer", doubleWinPayoutTimer);
    SetBoolPrefs("IsMoreBonus", isMoreBonus);
    store.setInt("TempBonusFrequency", tempBonusFrequency);
    store.setFloat("MoreBonusTimer", moreBonusTimer);
    SetBoolPrefs("IsMoreScatter", isMoreScatter);
    store.setInt("TempScatterFrequency", tempScatterFrequency);
    store.setFloat("MoreScatterTimer", moreScatterTimer);
    store.save();
    logInfo("User prefs saved");
}

void UserData::LoadPrefs()
{
    const prefs::Store& store = prefs::store();
    coins = readFinite("Coins", kFirstCoins);
    currentBet = store.getFloat("CurrentBet");
    bonusGame = store.getInt("BonusGame");
    interstitialCounter = store.getInt("InterstitialCounter");
    interstitialBonusCounter = store.getInt("interstitialBonusCounter");
    freeBonusActive = GetBoolPrefs("FreeBonusActive");
    // A NaN or an infinity here would never count down to 0 in onFrame(), and the double payout
    // would not end.
    doubleWinPayoutTimer = readFinite("DoubleWinPayoutTimer", 0);
    doubleWinPayout = GetBoolPrefs("DoubleWinPayout");
    isMoreBonus = GetBoolPrefs("IsMoreBonus");
    tempBonusFrequency = store.getInt("TempBonusFrequency");
    moreBonusTimer = readFinite("MoreBonusTimer", 0);
    isMoreScatter = GetBoolPrefs("IsMoreScatter");
    tempScatterFrequency = store.getInt("TempScatterFrequency");
    moreScatterTimer = store.getFloat("MoreScatterTimer");
    logInfo("User prefs loaded");
}

void UserData::SetBoolPrefs(std::string_view prefs, bool value)
{
    prefs::store().setInt(prefs, value ? 1 : 0);
}

bool UserData::GetBoolPrefs(std::string_view prefs)
{
    return prefs::store().getInt(prefs) == 1;
}

void UserData::SetTimePrefs(std::string_view prefs, Instant value)
{
    // The field holds the text last read or written, whichever key was given.
    lastFreeBonus = packDate(value);
    prefs::store().setString(prefs, lastFreeBonus);
}

Instant UserData::GetTimePrefs(std::string_view prefs)
{
    lastFreeBonus = prefs::store().getString(prefs);
    if (const std::optional<Instant> stored = unpackDate(lastFreeBonus)) {
        return *stored;
    }
    if (!lastFreeBonus.empty()) {
        reportImpossible(prefs);
    }
    const Instant now = host().now();
    // A missing or unreadable date becomes the present, so the free bonus is a full period away,
    // and storing it keeps the next launch from starting the wait again.
    SetTimePrefs(prefs, now);
    return now;
}
