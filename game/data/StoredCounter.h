// Reads of stored counters that other code does arithmetic with (level + 1, chest × 5, a
// deposit, levels since an unlock). A value outside the counter's meaningful range, which only
// a damaged or edited store holds, reads as the nearest end of the range with a warning; the
// store keeps what it holds, so reading loses nothing. Main thread only.
#pragma once

#include <string_view>

class StoredCounter {
public:
    StoredCounter() = delete;

    // The highest 0-based level: far beyond any play, and low enough that sums of levels,
    // chest numbers and periods stay well inside an int.
    static constexpr int LEVEL_MAX = 999'999;
    // The catalogue wraps, so the start index only matters modulo its size; any start index
    // up to this leaves room to add a kind without overflowing.
    static constexpr int START_INDEX_MAX = 1'000'000'000;

    // `value` (read under `key`) brought into [low, high].
    static int Clamp(std::string_view key, int value, int low, int high);
    // The integer under `key` (`fallback` when it holds none) brought into [low, high].
    static int Read(std::string_view key, int fallback, int low, int high);
    // Counts one under `key` (read as at least `low`) and returns the new count; at the int's
    // limit the count stays there instead of wrapping.
    static int Increase(std::string_view key, int fallback, int low);
};
