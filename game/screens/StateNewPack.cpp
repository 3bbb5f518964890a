/*
 * Shows the newest pack's objects as pooled copies, each placed in its own holder and swung about
 * its z axis for the preview camera. Entering loads the templates, spawns one copy per holder and
 * records the state it changes; leaving switches the camera off, fades the popup and gives the
 * copies back. ShowingObjects and borrowed_ are parallel lists, filled and cleared together, so
 * index i in both means the same copy.
 */
#include "game/screens/StateNewPack.h"

#include <cstddef>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/ResourceRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioSystem.h"
#include "game/core/GPoolManager.h"
#include "game/core/ScreenNames.h"
#include "game/gameplay/DragableObject.h"
#include "game/levels/NewPackController.h"
#include "game/levels/ObjectLoader.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateClear.h"

namespace {

engine::MeshRenderer* RendererOf(engine::GameObject& object) {
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) return renderer;
    return object.GetComponentInChildren<engine::MeshRenderer>(true);
}

void SetReceivesShadows(engine::GameObject& object, bool receives) {
    if (engine::MeshRenderer* renderer = RendererOf(object)) renderer->receiveShadows = receives;
}

// The pack unlocked last, or empty before any unlock.
std::string NewestPack() {
    // The total counts from one and the names from zero, so a total of 3 gives names[2]. A total
    // beyond the list also gives an empty name, which LoadPreviewTemplates takes as nothing to
    // load.
    const std::vector<std::string>& names = NewPackController::packNames;
    const int unlocked = NewPackController::GetTotalPackUnlocked();
    if (unlocked <= 0 || unlocked > static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(unlocked - 1)];
}

}  // namespace

void StateNewPack::OnEnter(bool isAnim) {
    if (_canvasGroup) {
        // Stops a fade-out left from the last exit, which could otherwise go on pulling the alpha
        // down after it is set to 1.
        engine::Tweens::KillTarget(*_canvasGroup);
        _canvasGroup->SetAlpha(1.0f);
    }
    if (CameraPreview) CameraPreview->GetGameObject().SetActive(true);
    LoadPreviewTemplates();
    SetHolderScale(1.0f);
    // A copy left on show by an earlier showing goes back first.
    ReturnShown();
    // This check also guards the indexing below: the loop runs over the holders, so PreviewObjects
    // must have an entry for each of them.
    if (static_cast<int>(PreviewObjects.size()) == OBJECT_COUNT) {
        for (std::size_t i = 0; i < NewObjectsParent.size(); ++i) {
            if (NewObjectsParent[i] && PreviewObjects[i]) Show(*PreviewObjects[i], *NewObjectsParent[i]);
        }
    }
    SetHolderScale(HOLDER_SHOW_SCALE);
    AudioSystem::instance.playEffect(ENTER_SOUND);
    GameState::OnEnter(isAnim);
}

void StateNewPack::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    // The camera goes off before the copies are returned, so the texture keeps the picture with
    // the objects in it during the fade.
    if (CameraPreview) CameraPreview->GetGameObject().SetActive(false);
    // The preview shows its last picture while the popup fades; then its target is freed
    // until the popup shows again.
    auto releaseTarget = [camera = CameraPreview] {
        if (camera && camera->targetTexture) camera->targetTexture->Release();
    };
    if (_canvasGroup) {
        engine::DoFade(*_canvasGroup, 0.0f, durationOut).OnComplete(releaseTarget);
    } else {
        releaseTarget();
    }
    SetHolderScale(1.0f);
    ReturnShown();
}

void StateNewPack::OnOKClicked() {
    StateClear::values.ShouldShowNewPackPart = false;
    StateManager* screens = SceneLookup::Screens();
    if (!screens) return;
    // ExitPopUp closes whichever popup is on top, so it has to come before the next one is opened.
    screens->ExitPopUp();
    screens->LoadPopup(ScreenNames::CLEAR);
}

void StateNewPack::PlayAnimtion(engine::Transform& transform) {
    const engine::Ref<engine::Transform> ref(&transform);
    // Each angle is applied to this starting rotation and not to the current one, so steps do not
    // pile up. Show must therefore set the local rotation before it calls this method.
    const engine::Quaternion base = transform.LocalRotation();
    auto turn = [ref, base](float degrees) {
        if (ref) ref->SetLocalRotation(base * engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    };
    engine::DoVirtualFloat(0.0f, FIRST_TURN, FIRST_TURN_DURATION, turn)
        .SetTarget(transform)
        .OnComplete([ref, turn] {
            if (!ref) return;
            // Runs from 20 to 20 - 40 = -20 degrees and back without end, so the swing is centred
            // on the base rotation. Having the transform as its target lets ReturnShown stop it.
            engine::DoVirtualFloat(FIRST_TURN, FIRST_TURN + SWING, SWING_DURATION, turn)
                .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo)
                .SetTarget(*ref);
        });
}

void StateNewPack::LoadPreviewTemplates() {
    PreviewObjects.clear();
    const std::string pack = NewestPack();
    if (pack.empty()) return;
    auto found = engine::Engine::Current().Resources().LoadAll<engine::Prefab>(std::string(ObjectLoader::PACK_FOLDER) +
                                                                               pack);
    for (auto& entry : found) PreviewObjects.push_back(std::move(entry.second));
}

void StateNewPack::Show(const engine::Prefab& prefab, engine::Transform& holder) {
    engine::GameObject* object = GPoolManager::I()->Spawn(&prefab);
    if (!object) return;
    engine::Transform& transform = object->GetTransform();
    engine::Tweens::KillTarget(transform);
    // The scale is recorded before OriginScale replaces it, and the kinematic flag below before it
    // is forced on; ReturnShown puts both back.
    Borrowed before{transform.LocalScale(), false};
    // A copy that has been played with may be shrunk by its last match; it shows at its size.
    if (const auto* played = object->GetComponent<DragableObject>()) transform.SetLocalScale(played->OriginScale());
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        before.kinematic = body->IsKinematic();
        // A kinematic body does not respond to gravity or forces, so physics cannot pull the copy
        // out of its holder.
        body->SetIsKinematic(true);
    }
    transform.SetParent(&holder, false);
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalEulerAngles(angle);
    PlayAnimtion(transform);
    SetReceivesShadows(*object, false);
    ShowingObjects.emplace_back(object);
    borrowed_.push_back(before);
}

void StateNewPack::ReturnShown() {
    GPoolManager* pool = GPoolManager::I();
    for (std::size_t i = 0; i < ShowingObjects.size(); ++i) {
        engine::GameObject* object = ShowingObjects[i].Get();
        if (!object) continue;
        // The swing loops for ever, so it has to be stopped here or it would keep turning the copy
        // after its return to the pool.
        engine::Tweens::KillTarget(object->GetTransform());
        SetReceivesShadows(*object, true);
        const Borrowed& before = borrowed_[i];
        object->GetTransform().SetLocalScale(before.scale);
        if (auto* body = object->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(before.kinematic);
        pool->Despawn(object);
    }
    ShowingObjects.clear();
    borrowed_.clear();
}

void StateNewPack::SetHolderScale(float scale) {
    for (const engine::Ref<engine::Transform>& holder : NewObjectsParent) {
        if (holder) holder->SetLocalScale(engine::Vector3::One() * scale);
    }
}
