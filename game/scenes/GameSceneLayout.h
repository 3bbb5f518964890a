// The values the game scene's editor file would hold: where the camera, the floor, the walls,
// the rigs and the HUD sit, and how big they are. World units are those of the object kinds
// (a kind is about one unit across); UI lengths are canvas units of the 1080 x 1920 reference.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class GameSceneLayout {
public:
    GameSceneLayout() = delete;

    // The main camera looks straight down on the x-z plane from above the origin, screen up
    // being +z. From this height the corners of the floor lie about 18 units away, inside the
    // 20-unit pick ray.
    static constexpr float CAMERA_HEIGHT = 15.0f;
    static constexpr float CAMERA_FIELD_OF_VIEW = 60.0f;
    static constexpr float CAMERA_NEAR = 0.3f;
    static constexpr float CAMERA_FAR = 60.0f;
    static constexpr engine::Vector3 CAMERA_EULER{90.0f, 0.0f, 0.0f};
    static constexpr engine::Color BACKGROUND{0.48f, 0.70f, 0.93f, 1.0f};

    // The highlight outline of every object.
    static constexpr engine::Color OUTLINE_COLOR{0.2f, 0.55f, 1.0f, 1.0f};

    static constexpr engine::Vector3 SUN_EULER{62.0f, -28.0f, 0.0f};
    static constexpr float SUN_SHADOW_STRENGTH = 0.45f;

    // The floor's top face is y = 0; it reaches well past every wall.
    static constexpr float FLOOR_SIZE = 40.0f;
    static constexpr float FLOOR_THICKNESS = 1.0f;
    static constexpr engine::Color FLOOR_COLOR{0.97f, 0.88f, 0.74f, 1.0f};

    // Wall bodies are centred on the wall manager's limits. The side walls are thick enough
    // that their inner faces sit just inside the visible edges although their centres stand
    // 2.55 outside; the top and bottom ones keep the heap below the tray and above the booster
    // row while leaving room for the spawn and rescue ranges.
    static constexpr float SIDE_WALL_THICKNESS = 5.5f;
    static constexpr float END_WALL_THICKNESS = 4.0f;
    static constexpr float WALL_HEIGHT = 20.0f;
    static constexpr float WALL_LENGTH = 40.0f;

    // Objects taken out of play touch nothing.
    static constexpr int OUT_OF_PLAY_LAYER = 10;

    // Hidden pile rig: a head and a short chain of bodies under a parent.
    static constexpr engine::Vector3 PILE_POSITION{0.0f, 11.0f, 4.0f};
    static constexpr int PILE_BODIES = 5;
    static constexpr float PILE_SPACING = 0.6f;

    // The magnet waits off to the left at this height and depth; its arms hang below it.
    static constexpr engine::Vector3 MAGNET_POSITION{-6.0f, 4.5f, 0.0f};
    static constexpr engine::Vector3 MAGNET_ARM_OFFSET{0.9f, -0.9f, 0.0f};

    // Bursts that can show at once at match points.
    static constexpr int MATCH_BURSTS = 4;
    // Sources of the falling rattle.
    static constexpr int SPAWN_SOUND_SOURCES = 6;

    // World markers whose screen height places the booster row and the combo bar: just above
    // the bottom edge, and just under the tray.
    static constexpr engine::Vector3 BOOSTER_MARKER{0.0f, 0.0f, -7.1f};
    static constexpr engine::Vector3 COMBO_BAR_MARKER{0.0f, 0.0f, 5.1f};

    // Canvas sorting: the home screen under the in-game screen, popups above, the shield on top.
    static constexpr int HOME_SORTING = 0;
    static constexpr int GAME_SORTING = 1;
    static constexpr int SHIELD_SORTING = 1000;

    // HUD, in anchors of the safe area.
    static constexpr engine::Vector2 STAR_PANEL_MIN{0.03f, 0.935f};
    static constexpr engine::Vector2 STAR_PANEL_MAX{0.29f, 0.985f};
    static constexpr engine::Vector2 LEVEL_PANEL_MIN{0.71f, 0.935f};
    static constexpr engine::Vector2 LEVEL_PANEL_MAX{0.97f, 0.985f};
    static constexpr engine::Vector2 CLOCK_PANEL_MIN{0.35f, 0.93f};
    static constexpr engine::Vector2 CLOCK_PANEL_MAX{0.65f, 0.99f};
    static constexpr engine::Vector2 TUTORIAL_PANEL_MIN{0.07f, 0.72f};
    static constexpr engine::Vector2 TUTORIAL_PANEL_MAX{0.93f, 0.79f};

    // Booster row: canvas x of the buttons' centres from the left edge, and their side.
    static constexpr float HINT_BUTTON_X = 130.0f;
    static constexpr float FREEZE_BUTTON_X = 330.0f;
    static constexpr float PAUSE_BUTTON_X = 950.0f;
    static constexpr float BOOSTER_BUTTON_SIZE = 170.0f;
    static constexpr float PAUSE_BUTTON_SIZE = 130.0f;
    static constexpr engine::Vector2 COMBO_BAR_SIZE{420.0f, 64.0f};

    static constexpr float STAR_SIZE = 80.0f;
    static constexpr float HAND_SIZE = 150.0f;
    // The fingertip of the hand icon, as a part of its rect.
    static constexpr engine::Vector2 HAND_PIVOT{0.42f, 0.93f};
};
