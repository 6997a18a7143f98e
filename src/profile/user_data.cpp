/*
 * Runs the profile's life: it is created if no object has its name yet, is kept across scene
 * loads, restores its state from the store, and writes it back on pause and quit. Each frame
 * counts the shown balance up, looks for a due free bonus and runs the double payout down. The
 * notification is scheduled again at launch, pause, resume and quit, so its 48 hours run from the
 * latest of these.
 */
#include "profile/user_data.h"

#include "ads/ads.h"
#include "platform/prefs.h"
#include "profile/notification.h"

using namespace engine;

namespace {

constexpr int kHourSeconds = 3600;
constexpr float kDoublePayoutSeconds = 300;
constexpr float kFreeBonusCheckSeconds = 5;
constexpr float kFirstFreeBonusCheckSeconds = 0.4F;
constexpr std::string_view kLastFreeBonusKey = "LastFreeBonus";

}  // namespace

void UserData::createOnce(const Template& profile, const Object& creator)
{
    if (world().find(kObjectName) == nullptr) {
        world().instantiate(profile, creator.position(), creator.rotation());
    }
}

UserData* UserData::find()
{
    const Object* player = world().findByTag(kTag);
    return player != nullptr ? player->get<UserData>() : nullptr;
}

void UserData::onCreate()
{
    doubleWinEnabled = true;
    freeBonusPeriod = 3 * kHourSeconds;
    notificationPeriod = 48 * kHourSeconds;
    logInfo("UserData Awake");
    soundSource_ = object().require<SoundSource>();
    ads = object().add<Ads>();
    object().keepAcrossScenes();

    // The balance's key stands for the whole set of starting values, which must be written before
    // LoadPrefs() and the calls after it read them.
    if (!prefs::store().has("Coins")) {
        writeFirstRunValues();
    }
    LoadPrefs();
    // Starts the timer at 4.6 of its 5 seconds, so the first check comes after about 0.4 seconds.
    intervalTimer = kFreeBonusCheckSeconds - kFirstFreeBonusCheckSeconds;
    lastFreeBonusDate = GetTimePrefs(kLastFreeBonusKey);
    countLaunch();
    loadExperience();

    // Without this the display would count up from 0 at each launch.
    fluxCoins = coins;
    updateExperienceBar();
    UpdateUserInfo();
    SetNotification();
}

void UserData::onFirstFrame()
{
    nextDoubleWinPopup = 300;
    counterDoubleWin = 200;  // so that a run's first offer comes after 100 spins
    logInfo("UserData variable");
    nextBonus = 30;
}

void UserData::onFrame()
{
    countUp();
    if (!freeBonusActive) {
        checkFreeBonus();
    }
    if (doubleWinPayout) {
        doubleWinPayoutTimer -= frameTime();
        if (doubleWinPayoutTimer <= 0) {
            ResetDoubleWinPayout();
        }
    }
}

void UserData::onPause(bool pauseStatus)
{
    if (pauseStatus) {
        SavePrefs();
    } else {
        LoadPrefs();
    }
    logInfo("User on pause " + toText(pauseStatus) + (pauseStatus ? " save prefs" : " load prefs"));
    SetNotification();
}

void UserData::onQuit()
{
    logInfo("UserData on quit");
    SavePrefs();
    SetNotification();
}

void UserData::checkFreeBonus()
{
    intervalTimer += frameTime();
    if (intervalTimer <= kFreeBonusCheckSeconds) {
        return;
    }
    intervalTimer = 0;
    const std::chrono::duration<double> elapsed = host().now() - lastFreeBonusDate;
    logInfo(toText(elapsed.count()));
    // If the clock has been set back, the elapsed time can be negative, and the bonus just waits
    // longer.
    if (elapsed.count() > freeBonusPeriod) {
        // While this is set, onFrame() makes no more checks, so the message is not repeated every
        // five seconds.
        freeBonusActive = true;
        if (Object* machine = world().find("SlotCamera")) {
            machine->send("ShowCollectBonus");
        }
    }
}

void UserData::setLastFreeBonus()
{
    lastFreeBonusDate = host().now();
    SetTimePrefs(kLastFreeBonusKey, lastFreeBonusDate);
    SetBoolPrefs("FreeBonusActive", false);  // not only at the next save, or a kill would bring the gift back
}

void UserData::SetDoubleWinPayout()
{
    doubleWinPayout = true;
    logInfo("DoubleWinPayout set");
    // A second call restarts the 300 seconds and does not add to what is left.
    doubleWinPayoutTimer = kDoublePayoutSeconds;
}

void UserData::ResetDoubleWinPayout()
{
    doubleWinPayout = false;
    logInfo("DoubleWinPayout reset");
}

void UserData::SetNotification()
{
    Notification::SetNotification(notificationPeriod);
    logInfo("Notification set");
}
