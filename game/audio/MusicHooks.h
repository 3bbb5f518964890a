// What the music asks outside the audio code. The remote configuration installs the reader
// before a game scene is built and it is kept for the run.
#pragma once

#include <functional>

class MusicHooks {
public:
    MusicHooks() = delete;

    struct Values {
        // The remote "EnableDecor" value; reads false while it is not installed.
        std::function<bool()> EnableDecor;
    };

    static Values values;

    static void ResetValues() { values = {}; }
};

inline MusicHooks::Values MusicHooks::values;
