/*
 * Lets components run routines and call their operations by name, at once or after a delay. Both
 * paths end in the scheduler, which is given the component along with the routine.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"

#include <algorithm>

namespace engine {

void Component::startRoutine(Routine routine)
{
    Engine::current().scheduler().start(*this, std::move(routine));
}

bool Component::call(std::string_view name, Arguments arguments)
{
    const MessageTable& table = messages();
    const auto message = std::ranges::find(table, name, &Message::name);
    if (message == table.end()) {
        return false;
    }
    // A plain operation has finished by now and yields nothing; a routine one yields a routine
    // that still has to be started.
    if (std::optional<Routine> routine = (*message)(*this, arguments)) {
        startRoutine(std::move(*routine));
    }
    return true;
}

void Component::callLater(std::string name, float delay)
{
    startRoutine(delayedCall(std::move(name), delay));
}

Routine Component::delayedCall(std::string name, float delay)
{
    // The name is taken by value because the routine outlives the call that made it.
    co_await seconds(delay);
    if (!Engine::current().isLoadRequested()) {
        call(name);
    }
}

const MessageTable& Component::messages() const
{
    // Shared by all components that do not override this, so call() finds nothing and returns
    // false.
    static const MessageTable none;
    return none;
}

}  // namespace engine
