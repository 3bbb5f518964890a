// Shared pieces of the play themes (toys, sports, music, board games, party, school and office):
// colours, the group's eyes, the poses its kinds lie in, and one function per theme. Only the
// Play*.cpp design files include this.
#pragma once

#include "game/content/objects/designs/DesignKit.h"

namespace Designs::PlayParts {

inline constexpr Color WHITE{1.0f, 1.0f, 1.0f};
inline constexpr Color CREAM{1.0f, 0.93f, 0.8f};
inline constexpr Color INK{0.09f, 0.08f, 0.13f};
inline constexpr Color CHARCOAL{0.22f, 0.23f, 0.28f};
inline constexpr Color SILVER{0.78f, 0.8f, 0.86f};
inline constexpr Color GOLD{1.0f, 0.78f, 0.22f};
inline constexpr Color WOOD{0.78f, 0.52f, 0.28f};
inline constexpr Color BLUSH{1.0f, 0.58f, 0.64f};

inline constexpr EyeLook EYE{WHITE, INK, 12, 8, 0.6f, 0.5f, 8, 6};

// Poses for PosedModel. Kinds are designed standing, top +y and front +z; a heap shows them from
// above, so each lies the way it would rest with its most telling side up. OnBack tips the front
// up by `lean` degrees with the top pointing away (+z); OnSide tips the top over towards +x.
constexpr Vector3 OnBack(float lean) { return {-lean, 180.0f, 0.0f}; }
constexpr Vector3 OnSide(float lean) { return {0.0f, 0.0f, -lean}; }

// The group's arcs turn degrees into radians by dividing by RAD2DEG, which rounds apart from Rad.
inline float ArcRadians(float degrees) { return degrees / RAD2DEG; }

ThemeDesign ToysTheme();
ThemeDesign SportsTheme();
ThemeDesign MusicTheme();
ThemeDesign GamesTheme();
ThemeDesign PartyTheme();
ThemeDesign OfficeTheme();

}  // namespace Designs::PlayParts
