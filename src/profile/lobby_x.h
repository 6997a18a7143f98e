#pragma once

#include "platform/engine.h"

/// The loading screen: it fills a bar and then opens the slot scene.
class LobbyX : public engine::Component {
public:
    /// From 0 to 100.
    float currentAmount = 0;
    engine::Ref<engine::SpriteRenderer> LoadingBar;
    bool loading = false;
    /// Progress a second.
    float speed = 0;

    virtual void LodingScreen();

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
};
