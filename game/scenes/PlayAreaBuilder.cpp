/*
 * Assembles the physical play area in code and hands back pointers to what other builders need.
 * Build sets the collision rules first, then makes the camera, floor and walls, because the wall
 * manager is given the camera and the four wall transforms. The pile rig goes into the level
 * object instead of the returned struct, while effects and sounds simply stay in the scene. The
 * objects belong to the scene, so the pointers in PlayArea and in the level are useful only as
 * long as it lives.
 */
#include "game/scenes/PlayAreaBuilder.h"

#include <iterator>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/MagnetManager.h"
#include "game/gameplay/ParticleHighlight.h"
#include "game/gameplay/ParticleMatchManager.h"
#include "game/content/sound/SoundCatalogue.h"
#include "game/gameplay/SoundSpawnObjects.h"
#include "game/gameplay/WallManager.h"
#include "game/levels/ObjectLoader.h"
#include "game/scenes/GameSceneLayout.h"

namespace {

using engine::Color;
using engine::Vector3;
using Layout = GameSceneLayout;

constexpr const char* MAIN_CAMERA_TAG = "MainCamera";
constexpr Color PILE_COLOR{0.70f, 0.52f, 0.36f, 1.0f};
// The clips that rattle while objects fall in; the sources take them in turn.

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, Vector3 localPosition) {
    // The parent is given at creation, so the position that follows is relative to it.
    engine::GameObject& child = engine::GameObject::Create(name, parent.GetTransform());
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

}  // namespace

// Fills the struct step by step; the camera and wall entries must be set before the wall manager's
// fields are copied from them.
PlayArea PlayAreaBuilder::Build(engine::Scene& scene, GameManager& level) {
    ApplyLayerCollisions();
    PlayArea area;
    area.camera = &AddCameraAndLight(scene);
    AddFloor(scene);
    area.wallBodies = AddWalls(scene);

    area.selection = &scene.CreateObject("GameLogicController").AddComponent<GameLogicController>();
    area.walls = &scene.CreateObject("WallManager").AddComponent<WallManager>();
    area.walls->CameraMain = area.camera;
    // The indices follow the order of the table in AddWalls: top, bottom, left, right. Reordering
    // that table would hand the manager the wrong walls without any error.
    area.walls->TopBoundary = area.wallBodies[0];
    area.walls->BotBoundary = area.wallBodies[1];
    area.walls->LeftBoundary = area.wallBodies[2];
    area.walls->RightBoundary = area.wallBodies[3];
    scene.CreateObject("ObjectLoader").AddComponent<ObjectLoader>();

    AddPileRig(scene, level);
    AddEffects(scene);
    AddSpawnSounds(scene);
    area.boosterMarker = &AddMarker(scene, "BoosterMarker", Layout::BOOSTER_MARKER);
    area.comboBarMarker = &AddMarker(scene, "ComboBarMarker", Layout::COMBO_BAR_MARKER);
    return area;
}

// Works on the engine's global collision settings, not on one scene, and may be repeated since it
// sets the same values each time. The loop also reaches the out-of-play layer itself, so objects
// on it ignore one another too.
void PlayAreaBuilder::ApplyLayerCollisions() {
    for (int layer = 0; layer < engine::PhysicsWorld::LAYER_COUNT; ++layer) {
        engine::Physics::IgnoreLayerCollision(DragableObject::OUT_OF_PLAY_LAYER, layer, true);
    }
}

engine::Camera& PlayAreaBuilder::AddCameraAndLight(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag(MAIN_CAMERA_TAG);
    object.GetTransform().SetPosition({0.0f, Layout::CAMERA_HEIGHT, 0.0f});
    object.GetTransform().SetLocalEulerAngles(Layout::CAMERA_EULER);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = Layout::CAMERA_FIELD_OF_VIEW;
    camera.nearClipPlane = Layout::CAMERA_NEAR;
    camera.farClipPlane = Layout::CAMERA_FAR;
    camera.backgroundColor = Layout::BACKGROUND;

    engine::GameObject& sun = scene.CreateObject("Directional Light");
    // Only the rotation is set: a directional light shines the same way everywhere, so its
    // position does not matter.
    sun.GetTransform().SetLocalEulerAngles(Layout::SUN_EULER);
    sun.AddComponent<engine::Light>().shadowStrength = Layout::SUN_SHADOW_STRENGTH;
    return camera;
}

void PlayAreaBuilder::AddFloor(engine::Scene& scene) {
    engine::GameObject& floor = scene.CreateObject("Floor");
    engine::Material material;
    material.color = Layout::FLOOR_COLOR;
    material.specular = 0.05f;
    auto& renderer =
        floor.AddComponent<engine::MeshRenderer>(engine::MeshFactory::Plane(Layout::FLOOR_SIZE, Layout::FLOOR_SIZE), material);
    renderer.castShadows = false;
    // The box is lowered by half its thickness so that its top face lies at y = 0, level with the
    // visible plane. A thickness of 1, for example, would fill y from -1 to 0.
    floor.AddComponent<engine::BoxCollider>(Vector3{Layout::FLOOR_SIZE, Layout::FLOOR_THICKNESS, Layout::FLOOR_SIZE},
                                            Vector3{0.0f, -Layout::FLOOR_THICKNESS * 0.5f, 0.0f});
}

// Makes four colliders without renderers, so the walls stop objects but are never drawn. The
// result keeps the order of the table, which Build relies on.
std::vector<engine::Transform*> PlayAreaBuilder::AddWalls(engine::Scene& scene) {
    // The end walls are long in x and the side walls long in z, so the length and thickness trade
    // places between the two pairs.
    struct WallSpec {
        const char* name;
        Vector3 position;
        Vector3 size;
    };
    // Rough places only: the wall manager fits them to the screen before the first frame.
    const WallSpec specs[] = {
        {"TopWall", {0.0f, 0.0f, 10.0f}, {Layout::WALL_LENGTH, Layout::WALL_HEIGHT, Layout::END_WALL_THICKNESS}},
        {"BotWall", {0.0f, 0.0f, -9.2f}, {Layout::WALL_LENGTH, Layout::WALL_HEIGHT, Layout::END_WALL_THICKNESS}},
        {"LeftWall", {-8.3f, 0.0f, 0.0f}, {Layout::SIDE_WALL_THICKNESS, Layout::WALL_HEIGHT, Layout::WALL_LENGTH}},
        {"RightWall", {8.3f, 0.0f, 0.0f}, {Layout::SIDE_WALL_THICKNESS, Layout::WALL_HEIGHT, Layout::WALL_LENGTH}},
    };
    std::vector<engine::Transform*> walls;
    for (const WallSpec& spec : specs) {
        engine::GameObject& wall = scene.CreateObject(spec.name);
        // The tag marks the object as a wall for code that compares against DragableObject's
        // constant, so both must use that one name.
        wall.SetTag(std::string(DragableObject::WALL_TAG));
        wall.GetTransform().SetPosition(spec.position);
        // The size goes into the collider and the transform's scale is left alone, so moving the
        // transform moves the wall without resizing it.
        wall.AddComponent<engine::BoxCollider>(spec.size);
        walls.push_back(&wall.GetTransform());
    }
    return walls;
}

// Builds a head at the parent's origin and a column of bodies below it, then stores them in the
// level. The head is kept apart in PileHead and is not an entry of Piles.
void PlayAreaBuilder::AddPileRig(engine::Scene& scene, GameManager& level) {
    engine::GameObject& parent = scene.CreateObject("PileParent");
    parent.GetTransform().SetPosition(Layout::PILE_POSITION);
    engine::Material material;
    material.color = PILE_COLOR;
    // Captures the parent and the material by reference, which works because it is called only
    // inside this function. The collider and the mesh take the same 0.25, so change them together.
    auto addBody = [&](const std::string& name, Vector3 localPosition) -> engine::Rigidbody& {
        engine::GameObject& piece = Child(parent, name, localPosition);
        piece.AddComponent<engine::MeshRenderer>(engine::MeshFactory::Sphere(0.25f), material);
        piece.AddComponent<engine::SphereCollider>(0.25f);
        auto& body = piece.AddComponent<engine::Rigidbody>();
        // Kinematic bodies ignore gravity and contact forces, so the rig stays where it is put
        // until code moves it.
        body.SetIsKinematic(true);
        return body;
    };
    level.PileHead = &addBody("PileHead", Vector3::Zero());
    // Drops pointers left from an earlier build, so the list holds just the bodies of this rig.
    level.Piles.clear();
    for (int i = 0; i < Layout::PILE_BODIES; ++i) {
        // The +1 leaves the origin to the head: body 0 hangs one spacing below it, body 1 two
        // spacings, and so on.
        const float y = -Layout::PILE_SPACING * static_cast<float>(i + 1);
        level.Piles.push_back(&addBody("Pile" + std::to_string(i), {0.0f, y, 0.0f}));
    }
    level.PileParent = &parent;
}

// Gathers the three effect objects under one parent to keep them together in the scene.
void PlayAreaBuilder::AddEffects(engine::Scene& scene) {
    engine::GameObject& effects = scene.CreateObject("Effects");
    MagnetManager::Create(&effects.GetTransform());
    ParticleMatchManager::Create(&effects.GetTransform(), Layout::MATCH_BURSTS);
    // The glow hides itself when made; its object stays active in the scene so it wakes with
    // it and can be found, and is hidden again at its first use.
    ParticleHighlight::Create(&effects.GetTransform()).GetGameObject().SetActive(true);
}

// Creates a fixed number of sources as children of one holder and deals the clips out among them.
void PlayAreaBuilder::AddSpawnSounds(engine::Scene& scene) {
    engine::GameObject& holder = scene.CreateObject("SoundSpawnObjects");
    auto& sounds = holder.AddComponent<SoundSpawnObjects>();
    const std::vector<std::shared_ptr<engine::AudioClip>> clips = SoundCatalogue::FallingObjectClips();
    for (std::size_t i = 0; i < static_cast<std::size_t>(Layout::SPAWN_SOUND_SOURCES); ++i) {
        auto& source = Child(holder, "FallSound" + std::to_string(i), Vector3::Zero()).AddComponent<engine::AudioSource>();
        // Keeps the sources silent when the scene starts; they sound only when told to play.
        source.SetPlayOnAwake(false);
        source.SetVolume(0.5f);
        // Wraps round when there are more sources than clips: with three clips, five sources get
        // 0, 1, 2, 0, 1. The catalogue has to supply at least one clip, since the remainder by
        // zero is undefined.
        source.SetClip(clips[i % clips.size()]);
        sounds._audioSources.push_back(&source);
    }
}

// A marker is an empty object, with nothing to draw or collide with; only its world position
// counts.
engine::Transform& PlayAreaBuilder::AddMarker(engine::Scene& scene, const char* name, Vector3 position) {
    engine::GameObject& marker = scene.CreateObject(name);
    marker.GetTransform().SetPosition(position);
    return marker.GetTransform();
}
