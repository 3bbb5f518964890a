// A level's size and clock. Built-in tables, overridden per level by the remote custom level
// rules when they are loaded. Levels are 0-based here; the custom rules count from 1.
#pragma once

#include <array>

class LevelManager {
public:
    LevelManager() = delete;

    // Clock times of level 9 on, repeating in a cycle of 14 (entry (level - 1) mod 14).
    static constexpr std::array<float, 14> timeArray{520.0f, 400.0f, 340.0f, 310.0f, 460.0f, 305.0f, 400.0f,
                                                     320.0f, 240.0f, 355.0f, 265.0f, 400.0f, 295.0f, 380.0f};
    // Clock times of levels 1 to 8.
    static constexpr std::array<float, 8> timeArrayLowLevel{480.0f, 460.0f, 430.0f, 470.0f,
                                                            490.0f, 420.0f, 440.0f, 460.0f};
    // Triples of levels 0 to 5; the first levels grow while the player learns.
    static constexpr std::array<int, 6> objectCountLowLevel{10, 10, 16, 26, 36, 48};
    static constexpr int OBJECT_COUNT = 48;
    // Every fifth level is a bigger one.
    static constexpr int OBJECT_COUNT_BIG_LEVEL = 60;
    static constexpr int BIG_LEVEL_PERIOD = 5;

    // Triples of `level`: a positive custom override, else the built-in count.
    static int GetObjectCountByLevel(int level);
    // The built-in count alone. Levels below 0 read as level 0.
    static int GetDefaultObjectCountByLevel(int level);
    // Seconds on the clock of `level`: a positive custom override, else the built-in time.
    // Level 0 (the tutorial) has no clock and reads 0 unless a custom rule gives it one.
    static float GetTimeByLevel(int level);
    static float GetDefaultTimeByLevel(int level);

    // The repeat threshold of `level`: a kind is repeated when a uniform draw in [0, 1] is at
    // least this. The selection controller applies it to its current level. Levels below 0
    // read as level 0.
    static float RepeatThresholdForLevel(int level);
};
