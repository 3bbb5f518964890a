// Control of the current engine's tweens by id or target from anywhere in game code, e.g.
// `engine::Tweens::Kill("ComboBar")`. Each returns how many tweens changed state.
#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace engine::Tweens {

int Pause(std::string_view id);
int Play(std::string_view id);
int Restart(std::string_view id);
int Complete(std::string_view id);
int Kill(std::string_view id, bool complete = false);

int PauseTarget(const void* target);
int PlayTarget(const void* target);
int RestartTarget(const void* target);
int CompleteTarget(const void* target);
int KillTarget(const void* target, bool complete = false);
int PauseTarget(const Object& target);
int PlayTarget(const Object& target);
int RestartTarget(const Object& target);
int CompleteTarget(const Object& target);
int KillTarget(const Object& target, bool complete = false);

void KillAll(bool complete = false);
bool IsTweening(std::string_view id);
bool IsTweeningTarget(const void* target);

}  // namespace engine::Tweens
