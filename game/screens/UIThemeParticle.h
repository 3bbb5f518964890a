// Marks a decorative particle object; the home screen shows such objects only while the
// decoration switch is on.
#pragma once

#include "engine/core/Component.h"

class UIThemeParticle : public engine::Component {};
