// The values the game scene's editor file would hold: where the camera, the floor, the walls,
// the rigs and the HUD's world markers sit, and how big they are. World units are those of the
// object kinds (a kind is about one unit across).
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class GameSceneLayout {
public:
    GameSceneLayout() = delete;

    // The main camera looks straight down on the x-z plane from above the origin, screen up
    // being +z. A 9:16 screen then shows 11.4 units across, room for the rescue range of x in
    // [-5, 5], and the corners of the floor lie under 19 units away, inside the 20-unit pick ray.
    static constexpr float CAMERA_HEIGHT = 14.5f;
    static constexpr float CAMERA_FIELD_OF_VIEW = 70.0f;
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

    // Wall bodies are centred on the wall manager's limits. The side walls' centres stand 2.55
    // outside the visible edges of the floor; their inner faces lie 0.2 inside them, so a piece
    // against a wall still shows its top. The top and bottom ones keep the heap below the tray
    // and above the booster row while leaving room for the spawn and rescue ranges.
    static constexpr float SIDE_WALL_THICKNESS = 5.5f;
    static constexpr float END_WALL_THICKNESS = 4.8f;
    static constexpr float WALL_HEIGHT = 20.0f;
    static constexpr float WALL_LENGTH = 40.0f;

    // Hidden pile rig: a head and a short chain of bodies under a parent.
    static constexpr engine::Vector3 PILE_POSITION{0.0f, 11.0f, 4.0f};
    static constexpr int PILE_BODIES = 5;
    static constexpr float PILE_SPACING = 0.6f;

    // Bursts that can show at once at match points.
    static constexpr int MATCH_BURSTS = 4;
    // Sources of the falling rattle.
    static constexpr int SPAWN_SOUND_SOURCES = 6;

    // World markers whose screen height places the booster row and the combo bar: just above
    // the bottom edge, and just under the tray.
    static constexpr engine::Vector3 BOOSTER_MARKER{0.0f, 0.0f, -8.3f};
    static constexpr engine::Vector3 COMBO_BAR_MARKER{0.0f, 0.0f, 6.4f};

    // Canvas sorting: the home screen under the in-game screen, popups above them, the notice
    // that progress is not being saved over every screen, the shield on top.
    static constexpr int HOME_SORTING = 0;
    static constexpr int GAME_SORTING = 1;
    static constexpr int SAVE_NOTICE_SORTING = 900;
    static constexpr int SHIELD_SORTING = 1000;

    // The notice that progress is not being saved: centred this far below the top of the safe
    // area, under the top bar, in canvas units of the 1080 x 1920 reference.
    static constexpr float SAVE_NOTICE_TOP = -330.0f;
    static constexpr engine::Vector2 SAVE_NOTICE_SIZE{940.0f, 110.0f};
    // Nearly opaque, so the notice reads over the busiest screen.
    static constexpr engine::Color SAVE_NOTICE_COLOR{0.10f, 0.08f, 0.26f, 0.92f};
    static constexpr engine::Color SAVE_NOTICE_RIM{1.0f, 1.0f, 1.0f, 0.35f};
    static constexpr float SAVE_NOTICE_RIM_WIDTH = 4.0f;
};
