// The UI font's glyphs the game's text uses (printable ASCII), made at build time from the font
// the build ships; a run puts them where the default font adopts them, so no text waits for its
// distance fields. The font checks they were made from its own file and at its sizes; any other
// glyph is still made on first use.
#pragma once

#include <memory>

#include "engine/ui/PrebuiltGlyphs.h"

namespace brimvale {

std::shared_ptr<engine::PrebuiltGlyphs> UiGlyphs();

}  // namespace brimvale
