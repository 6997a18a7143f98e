/*
 * Fills the bar by `speed` times the frame time and loads the next scene once it is full.
 */
#include "profile/lobby_x.h"

using namespace engine;

namespace {

constexpr float kFull = 100;

}  // namespace

void LobbyX::onCreate()
{
    logInfo("awake");
}

void LobbyX::onFirstFrame()
{
    loading = true;
}

void LobbyX::LodingScreen()
{
    loadScene("Plumtide");
}

void LobbyX::onFrame()
{
    if (!loading) {
        return;
    }
    if (currentAmount < kFull) {
        currentAmount += speed * frameTime();
    } else {
        // Reached the frame after the amount has passed 100, since the check comes before the
        // increase.
        LodingScreen();
    }
    LoadingBar->fillAmount = currentAmount / kFull;
}
