// Opens an address outside the game (the store page, a mail, a web search). No platform opener
// exists yet, so the address that would open is written to the warning log, which is always
// written, so a player's report or a test can tell what was asked.
#pragma once

#include <string>
#include <string_view>

class LinkOpener {
public:
    LinkOpener() = delete;

    static constexpr std::string_view NO_OPENER = "No link opener on this platform; would open ";

    static void Open(const std::string& address);
};
