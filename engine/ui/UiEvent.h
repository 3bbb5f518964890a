// The callbacks a UI element fires (a button's click, a scroll view's move): a Signal.
#pragma once

#include "engine/core/Signal.h"

namespace engine {

template <typename... Args>
using UiEvent = Signal<Args...>;

}  // namespace engine
