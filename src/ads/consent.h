#pragma once

#include "platform/engine.h"

class UserData;

/// The consent step of the scene that holds it. Until the player has agreed it asks the country-code endpoint
/// whether they must be asked, and if so shows the panel until they agree.
class Consent : public engine::Component {
public:
    static inline bool AgreeBool = false;
    /// The step has finished, and AgreeBool is its outcome. Adverts wait for this.
    static inline bool windowClosed = false;

    // Set by the scene.
    engine::Ref<engine::Text> ChangeText;
    /// Inactive at first.
    engine::Ref<engine::Object> TermsOfServicePanel;
    /// The address of the country-code endpoint.
    std::string URL;

    void Agree();
    /// Only says why the game needs the agreement; the step stays open.
    void DisAgree();
    void PanelClose();
    bool GetValue() const { return AgreeBool; }

protected:
    void onCreate() override;
    void onFirstFrame() override;

    virtual engine::Routine SetEU();
    virtual engine::Routine LoadWebSetings();

private:
    engine::Ref<UserData> userData;
};
