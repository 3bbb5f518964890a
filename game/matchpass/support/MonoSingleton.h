// The match pass library's found-on-demand scene singleton; it behaves exactly like the game's.
#pragma once

#include "game/core/MonoSingleton.h"

namespace DavoViziz {
template <typename T>
using MonoSingleton = ::MonoSingleton<T>;
}  // namespace DavoViziz
