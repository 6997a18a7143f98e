/*
 * Functions become components here: one calls its function late in each frame, the other plays a
 * sound on activation. A hidden object is watched from its parent, because a step stops while its
 * owner is inactive.
 */
#include "scenes/kit/cues.h"

namespace scenes {
namespace {

using namespace engine;

class LateStep final : public Component {
public:
    explicit LateStep(std::function<void()> step) : step_(std::move(step)) {}

private:
    void onLateFrame() override { step_(); }

    std::function<void()> step_;
};

class ShowSound final : public Component {
public:
    explicit ShowSound(SoundSource& source) : source_(source) {}

private:
    void onActivate() override { source_->play(); }

    Ref<SoundSource> source_;
};

}  // namespace

void everyFrame(Object& owner, std::function<void()> step)
{
    owner.add<LateStep>(std::move(step));
}

void showWhile(Object& shown, std::function<bool()> condition)
{
    // Hidden at once, until the first late frame evaluates the condition. `shown` must have a
    // parent.
    shown.setActive(false);
    everyFrame(*shown.parent(),
               [target = Ref<Object>{shown}, holds = std::move(condition)] { target->setActive(holds()); });
}

void soundOnShow(Object& owner, std::string_view name)
{
    owner.add<ShowSound>(owner.add<SoundSource>(sound(name)));
}

}  // namespace scenes
