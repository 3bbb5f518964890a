/*
 * Advances the timer by one frame's time, so call Update once per frame.
 */
#include "game/core/Timer.h"

#include "engine/core/Time.h"

namespace KovanaLibs {

void Timer::Update() { timer += engine::Time::DeltaTime(); }

}  // namespace KovanaLibs
