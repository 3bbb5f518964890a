// Press feedback for a button on the same object: the click sound and a light haptic tap on
// press, the refused-click sound on a press while the button is not interactable, and the face
// moved down while pressed. The game's styled buttons already sink their face, so the screens
// put a GButton on them for the sound and the haptic.
#pragma once

#include "engine/core/Component.h"

class GButton : public engine::Component {
public:
    bool canPlaySoundActive = true;
    bool canPlaySoundInActive = true;
    bool canVibrate = true;
};
