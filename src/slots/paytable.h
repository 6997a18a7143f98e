#pragma once

#include "platform/engine.h"

class CorvaneSlots;

/// Writes what each combination pays at the present bet into the texts "Line1" to "Line10". It finds them by
/// name, so they have to stay active while the panel is hidden.
class Paytable : public engine::Component {
public:
    engine::Ref<engine::Object> paytableBack;

    /// Despite its name, the per-line bet.
    float totalBet = 0;
    engine::Ref<CorvaneSlots> corvaneSlots;
    std::array<int, 10> win{};

    void SetScore();
    void Show();
    void Hide();

protected:
    void onCreate() override;
    void onFirstFrame() override;
};
