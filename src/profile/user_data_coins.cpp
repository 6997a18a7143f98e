/*
 * Keeps two balances: `coins` changes at once and is stored, while `fluxCoins` is what the player
 * sees. AddCoins() sets the rate of the count-up, and countUp() closes the distance frame by
 * frame, gaining speed as it goes. The sound's loop flag marks a count in progress; playing the
 * arrival sound clears it, so that sound comes once.
 */
#include "platform/prefs.h"
#include "profile/user_data.h"

using namespace engine;

namespace {

constexpr std::size_t kCountingSound = 0;
constexpr std::size_t kArrivalSound = 1;

}  // namespace

void UserData::AddCoins(float amount, bool increment, int speed)
{
    coins += amount;
    prefs::store().setFloat("Coins", coins);
    // With an amount of 1000 and a speed of 5, the rate starts at 50 coins a second and gains 6 in
    // each frame. Amounts below -1500 bring the gain under 1, which countUp() has to catch.
    fluxInc = amount / 500 + 4;
    incrementMuliplier = saturateToInt(speed * 10.0);
    if (amount >= 0 && !increment) {
        fluxCoins = coins;
        playCountSound(kArrivalSound, false);
    }
    UpdateUserInfo();
}

void UserData::countUp()
{
    if (fluxCoins < coins) {
        const float step = static_cast<float>(incrementMuliplier) * frameTime();
        const float next = moveTowards(fluxCoins, coins, step);
        // A rate that can grow no more would take hours over what is left, or be lost in a float's rounding;
        // and one that a take-back has turned negative would count away from the balance for ever.
        const bool cannotArrive = incrementMuliplier == std::numeric_limits<int>::max() || fluxInc < 1;
        fluxCoins = cannotArrive ? coins : next;
        incrementMuliplier = saturateToInt(double{fluxInc} + incrementMuliplier);
        coinText->text = toFixed(fluxCoins, 0);
        if (!soundSource_->isPlaying()) {
            playCountSound(kCountingSound, true);
        }
    }
    // A balance that has fallen is shown at once, with no count down.
    if (fluxCoins > coins) {
        fluxCoins = coins;
    }
    if (fluxCoins == coins && soundSource_->loop) {
        playCountSound(kArrivalSound, false);
    }
}

void UserData::playCountSound(std::size_t entry, bool loop)
{
    soundSource_->loop = loop;
    soundSource_->clip = audioInfo.at(entry).audioClip;
    soundSource_->setVolume(audioInfo.at(entry).audioVolume);
    soundSource_->play();
}

void UserData::AddExperience(float amount)
{
    prefs::Store& store = prefs::store();
    experience += amount;
    store.setFloat("Experience", experience);
    if (experience >= experienceToLevel) {
        level = saturateToInt(level + 1.0);
        // A jump from 0 to 2500 passes both 1000 and 2000, but this call takes the first threshold
        // and leaves the second to the next call.
        lastLevelExperience = experienceToLevel;
        experienceToLevel *= 2;
        store.setInt("Level", level);
        store.setFloat("LastLevelExperience", lastLevelExperience);
        store.setFloat("ExperienceToLevel", experienceToLevel);
    }
    UpdateUserInfo();
    updateExperienceBar();
}

void UserData::updateExperienceBar()
{
    // With 1500 between the thresholds 1000 and 2000, the progress is 0.5 and the scale 74.25.
    const float progress = (experience - lastLevelExperience) / (experienceToLevel - lastLevelExperience);
    expBar->object().localScale.x = progress * kFullBarScale;
}

void UserData::UpdateUserInfo()
{
    coinText->text = toFixed(fluxCoins, 0);
    levelText->text = toText(level);
    expText->text = toFixed(experience, 0) + " / " + toFixed(experienceToLevel, 0);
}
