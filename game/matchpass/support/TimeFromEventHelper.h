// The match pass library's event timestamps. They share the game's stored format and rules,
// so both read each other's stamps; one implementation serves both names.
#pragma once

#include "game/core/TimeFromEventHelper.h"

namespace DavoViziz::SupportLib {
using ::TimeFromEventHelper;
}  // namespace DavoViziz::SupportLib
