// Shared pieces of the things themes (tools, kitchen, vehicles, space, clothing, fantasy):
// material colours, the group's detail for the kit's parts, its poses, wheels and soft slabs, and
// one function per theme. Only the Things*.cpp design files include this.
#pragma once

#include "game/content/objects/designs/DesignKit.h"

namespace Designs::ThingsParts {

// Material colours: most parts in them keep their colour when a pack turns the hues.
inline constexpr Color WHITE{0.98f, 0.98f, 0.96f};
inline constexpr Color INK{0.12f, 0.11f, 0.16f};
inline constexpr Color RUBBER{0.25f, 0.26f, 0.3f};
inline constexpr Color STEEL{0.72f, 0.75f, 0.8f};
inline constexpr Color DARK_STEEL{0.48f, 0.51f, 0.57f};
inline constexpr Color GOLD{1.0f, 0.78f, 0.2f};
inline constexpr Color WOOD{0.78f, 0.51f, 0.27f};
inline constexpr Color DARK_WOOD{0.52f, 0.32f, 0.16f};
inline constexpr Color GLASS{0.7f, 0.9f, 1.0f};

// Things draw their round parts a little finer than the kit's defaults.
inline constexpr int ROD_SEGMENTS = 14;
inline constexpr int BALL_SEGMENTS = 16;
inline constexpr EyeLook EYE{WHITE, INK};

// A pose for kinds designed upright with their front towards +z: rolled by `roll` about z, turned
// to show that front to the viewer's side (-z) and `yaw` further about y, then leant back by
// `tilt` so a camera from above and in front sees the front and the top, top pointing away.
Vector3 Facing(float tilt, float yaw = 0.0f, float roll = 0.0f);
// Euler angles for the shortest turn taking a part's +y to `direction` (unlike AimY, the part's
// x tilts with it). Rods and limbs of this group are aimed with it too.
Vector3 SwingY(Vector3 direction);

// A wheel turning about z, for vehicles that drive along x: dark tyre and a coloured hub.
void AddWheel(const PosedModel& model, Vector3 centre, float radius, float width, Color hub, bool fixedHub = true);

// An x-y outline (either winding, no self crossings) extruded over `depth` along z, its sides
// bulging out by `bulge` and rounding into the flat faces: a soft, toy-like slab.
MeshPtr Pillow(const Outline& outline, float depth, float bulge, int steps = 3);

ThemeDesign ToolsTheme();
ThemeDesign KitchenTheme();
ThemeDesign VehiclesTheme();
ThemeDesign SpaceTheme();
ThemeDesign ClothingTheme();
ThemeDesign FantasyTheme();

}  // namespace Designs::ThingsParts
