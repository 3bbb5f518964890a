#include "game/gameplay/WallManager.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"
#include "game/services/FirebaseRemoteConfigMgr.h"

namespace {

using engine::Vector3;

// The top wall sits just below the safe top while the tray needs the strip above it, and
// well above it otherwise.
constexpr float TOP_TRAY_MARGIN = 0.1f;
constexpr float TOP_OPEN_MARGIN = 1.0f;
constexpr float BOTTOM_MARGIN = 0.9f;
// Spawn points keep clear of the walls; the sides narrow a little with each object number.
constexpr float SPAWN_SIDE_MARGIN = 3.25f;
constexpr float SPAWN_SIDE_STEP = 0.0013f;
constexpr float SPAWN_BOTTOM_MARGIN = 3.2f;
constexpr float SPAWN_TOP_MARGIN = 3.7f;
// Rescue points: a fixed band across the middle, dropped from above the heap.
constexpr float RESCUE_HALF_WIDTH = 5.0f;
constexpr float RESCUE_BASE_HEIGHT = 2.0f;
constexpr float RESCUE_HEIGHT_STEP = 0.02f;
constexpr float RESCUE_BOTTOM_MARGIN = 8.0f;
constexpr float RESCUE_SHIFT = 3.0f;

float ScreenAspect() {
    const int height = engine::Screen::Height();
    if (height <= 0) return WallManager::REFERENCE_ASPECT;
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(height);
}

std::string Describe(Vector3 v) {
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

void PlaceAt(engine::Transform* wall, Vector3 position) {
    if (wall) wall->SetPosition(position);
}

}  // namespace

WallManager::WallManager() : ratioScale(ScreenAspect() / REFERENCE_ASPECT) {}

void WallManager::Awake() { ratioScale = std::min(ratioScale, 1.0f); }

engine::Camera* WallManager::ActiveCamera() const { return CameraMain ? CameraMain.Get() : engine::Camera::Main(); }

void WallManager::Init() {
    const engine::Camera* camera = ActiveCamera();
    if (!camera) {
        engine::Log::Error("WallManager: no camera to measure the play area");
        return;
    }
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const float depth = camera->GetTransform().Position().y;
    screenBounds = camera->ScreenToWorldPoint({width, height, depth});

    float safeTop = height;
    const engine::SafeAreaPanel* panel = engine::FindObjectOfType<engine::SafeAreaPanel>();
    const engine::RectTransform* panelRect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    if (panelRect) {
        const engine::Rect rect = panelRect->GetRect();
        // Canvas units to pixels: the canvas is scaled to the screen's width.
        if (rect.width > 0.0f) safeTop = rect.height * width / rect.width;
    }
    screenBoundsSafeArea = camera->ScreenToWorldPoint({width, safeTop, depth});
    engine::Log::Info("screenBoundsSafeArea: " + Describe(screenBoundsSafeArea));
    engine::Log::Info("screenBounds: " + Describe(screenBounds));
}

void WallManager::UpdateBoundsObject() {
    PlaceAt(TopBoundary.Get(), {0.0f, 0.0f, TopLimit()});
    PlaceAt(BotBoundary.Get(), {0.0f, 0.0f, BotLimit()});
    PlaceAt(LeftBoundary.Get(), {LeftLimit(), 0.0f, 0.0f});
    PlaceAt(RightBoundary.Get(), {RightLimit(), 0.0f, 0.0f});
}

float WallManager::TopLimit() const {
    if (FirebaseRemoteConfigMgr::values.enableCollection) return screenBoundsSafeArea.z - TOP_TRAY_MARGIN / ratioScale;
    return screenBoundsSafeArea.z + TOP_OPEN_MARGIN;
}

float WallManager::BotLimit() const { return BOTTOM_MARGIN * ratioScale - screenBounds.z; }

float WallManager::LeftLimit() const { return leftOffset - screenBounds.x; }

float WallManager::RightLimit() const { return screenBounds.x - rightOffset; }

Vector3 WallManager::RandomPosInBounce(int idx) const {
    engine::Random& random = engine::Random::Shared();
    const float inset = SPAWN_SIDE_MARGIN + SPAWN_SIDE_STEP * static_cast<float>(idx);
    const float x = random.Range(LeftLimit() + inset, RightLimit() - inset);
    const float z = random.Range(BotLimit() + SPAWN_BOTTOM_MARGIN, TopLimit() - SPAWN_TOP_MARGIN);
    return {x, 0.0f, z};
}

Vector3 WallManager::GetRandomPosInBound(int index) const {
    engine::Random& random = engine::Random::Shared();
    // On a screen narrower than 9:16 the walls stand inside [-5, 5]; a rescued object dropped
    // behind a wall would stay out of play, so the range keeps the spawn margin off the walls.
    const float left = std::max(-RESCUE_HALF_WIDTH, LeftLimit() + SPAWN_SIDE_MARGIN);
    const float right = std::min(RESCUE_HALF_WIDTH, RightLimit() - SPAWN_SIDE_MARGIN);
    const float x = left <= right ? random.Range(left, right) : 0.5f * (LeftLimit() + RightLimit());
    const float y = RESCUE_HEIGHT_STEP * static_cast<float>(index) + RESCUE_BASE_HEIGHT;
    const float z = random.Range(BotLimit() + RESCUE_BOTTOM_MARGIN, TopLimit()) - RESCUE_SHIFT;
    return {x, y, z};
}
