// A small headless scene for the magnet, tray and tutorial tests: pickable unit cubes from one
// pooled template (held still, so only tweens move them), the selection controller holding
// them, and named sound clips whose effects can be looked up after they play.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/AudioTestSupport.h"
#include "game/audio/sfxCtrl.h"
#include "game/core/GPoolManager.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/scenes/SettableValues.h"

namespace piecekit {

inline std::shared_ptr<engine::Prefab> CubeTemplate(const std::string& name) {
    return std::make_shared<engine::Prefab>(name, [](engine::GameObject& object) {
        object.AddComponent<engine::MeshRenderer>(engine::MeshFactory::Cube());
        object.AddComponent<engine::Outline>();
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        object.AddComponent<engine::BoxCollider>();
    });
}

class PieceScene : public ::testing::Test {
protected:
    PieceScene() {
        SettableValues::ResetAll();
        AudioSystem::instance.sfxs.clear();
    }

    // Registers silent clips and (re)loads the sound system; an effect stays findable for twice
    // its clip's length.
    void AddSounds(const std::vector<std::string>& names, double seconds = 10.0) {
        for (const std::string& name : names) {
            harness_.GetEngine().Resources().Add<engine::AudioClip>("Sounds/" + name, test::SilentClip(name, seconds));
        }
        AudioSystem::instance.Init();
    }

    // Live effects of `sound`.
    std::vector<sfxCtrl*> Effects(const std::string& sound) const {
        std::vector<sfxCtrl*> found;
        for (const auto& effect : AudioSystem::instance.sfxs) {
            if (effect && effect->Name() == sound) found.push_back(effect->GetComponent<sfxCtrl>());
        }
        return found;
    }

    GameLogicController& Logic() {
        if (!logic_) logic_ = &engine::GameObject::Create("GameLogicController").AddComponent<GameLogicController>();
        return *logic_;
    }

    // A pooled piece of `kind` at `position`, set up as the spawn sequence sets up a new one.
    DragableObject& Spawn(int kind, engine::Vector3 position = {}) {
        engine::GameObject* object = GPoolManager::I()->Spawn(piece_.get());
        auto* piece = object->GetComponent<DragableObject>();
        if (!piece) {
            piece = &object->AddComponent<DragableObject>();
            piece->OnFirstSpawn();
        }
        piece->index = kind;
        object->GetTransform().SetPosition(position);
        return *piece;
    }

    // One piece per entry of `kinds`, in order, listed in the play area.
    std::vector<DragableObject*> FillPlayArea(const std::vector<int>& kinds) {
        std::vector<DragableObject*> pieces;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            pieces.push_back(&Spawn(kinds[i], {static_cast<float>(i % 6) - 2.5f, 0.5f, static_cast<float>(i / 6)}));
        }
        Logic().dragableObjects = pieces;
        return pieces;
    }

    static bool InPool(const DragableObject& piece) { return !piece.GetGameObject().ActiveSelf(); }

    engine::HeadlessHarness harness_;
    std::shared_ptr<engine::Prefab> piece_ = CubeTemplate("Piece");
    GameLogicController* logic_ = nullptr;
};

}  // namespace piecekit
