/*
 * Forwards each call to the tween manager of the engine that is current at that moment and hands
 * back its result unchanged. No state is kept here, so the matching, counting and callback rules
 * are those of TweenManager.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tweens {
namespace {

// Looked up on every call and not stored, so a change of current engine takes effect with the next
// call.
TweenManager& Manager() { return Engine::Current().Tweens(); }

}  // namespace

int Pause(std::string_view id) { return Manager().Pause(id); }
int Play(std::string_view id) { return Manager().Play(id); }
int Restart(std::string_view id) { return Manager().Restart(id); }
int Complete(std::string_view id) { return Manager().Complete(id); }
int Kill(std::string_view id, bool complete) { return Manager().Kill(id, complete); }

int PauseTarget(const void* target) { return Manager().PauseTarget(target); }
int PlayTarget(const void* target) { return Manager().PlayTarget(target); }
int RestartTarget(const void* target) { return Manager().RestartTarget(target); }
int CompleteTarget(const void* target) { return Manager().CompleteTarget(target); }
int KillTarget(const void* target, bool complete) { return Manager().KillTarget(target, complete); }
// The manager turns a reference into its key with TweenTargetOf. An Object pointer would instead
// convert to const void* and pick the overload above, which matches the raw address.
int PauseTarget(const Object& target) { return Manager().PauseTarget(target); }
int PlayTarget(const Object& target) { return Manager().PlayTarget(target); }
int RestartTarget(const Object& target) { return Manager().RestartTarget(target); }
int CompleteTarget(const Object& target) { return Manager().CompleteTarget(target); }
int KillTarget(const Object& target, bool complete) { return Manager().KillTarget(target, complete); }

void KillAll(bool complete) { Manager().KillAll(complete); }
// Can be false while a tween with this id still exists, namely one parked at its end with
// auto-kill off.
bool IsTweening(std::string_view id) { return Manager().IsTweening(id); }
bool IsTweeningTarget(const void* target) { return Manager().IsTweeningTarget(target); }

}  // namespace engine::Tweens
