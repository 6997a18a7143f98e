/*
 * Forwards free functions to the engine that is current at the time of each call, so game code
 * need not hold a pointer to it. Nothing is kept here.
 */
#include "platform/engine/runtime.h"

#include "platform/engine/engine.h"

namespace engine {

World& world()
{
    return Engine::current().world_;
}

Input& input()
{
    return Engine::current().input_;
}

Host& host()
{
    return Engine::current().setup_.host;
}

Random& rng()
{
    return Engine::current().random_;
}

float frameTime()
{
    return Engine::current().scheduler().frameTime();
}

double timeSinceStart()
{
    return Engine::current().scheduler().now();
}

void capFrameRate(int framesPerSecond)
{
    Engine::current().frameRateCap_ = framesPerSecond;
}

Vec2 screenSize()
{
    return Engine::current().letterbox().screenSize();
}

Vec2 designToScreen()
{
    // Divides each axis separately: a screen twice the design's width but equal in height gives
    // {2, 1}.
    return screenSize() / kDesignSize;
}

Image image(std::string_view name)
{
    return Engine::current().assets().image(name);
}

const SoundClip* sound(std::string_view name)
{
    return Engine::current().assets().sound(name);
}

void loadScene(std::string_view name)
{
    // Only files a request, so the caller's scene is still there when this returns.
    Engine::current().requestLoad(name);
}

void requestQuit()
{
    Engine::current().quitRequested_ = true;
}

}  // namespace engine
