// The system clipboard for plain text. With a window on a real video driver the text goes
// through SDL's clipboard; otherwise (headless runs, the offscreen driver, tests) it is kept
// here, so copying still works and can be read back. Like the system clipboard it stands for,
// it is one for the whole process. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine::Clipboard {

void SetText(std::string_view text);
// The clipboard's text, or empty.
std::string GetText();

}  // namespace engine::Clipboard
