// The new pack popup ("NewPack"): the eight objects of the pack just unlocked, turning in 3D.
// A preview camera draws them, far from the play area, into a texture the popup shows, so they
// sit in front of the popup's own UI. OK leads on to the cleared popup.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/screens/GameState.h"

namespace engine {
class Camera;
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

class StateNewPack : public GameState {
public:
    // A pack folder with any other count of templates shows nothing.
    static constexpr int OBJECT_COUNT = 8;
    static constexpr float HOLDER_SHOW_SCALE = 0.7f;
    // Turning: a first swing, then back and forth for as long as the popup shows.
    static constexpr float FIRST_TURN = 20.0f;
    static constexpr float FIRST_TURN_DURATION = 1.0f;
    static constexpr float SWING = -40.0f;
    static constexpr float SWING_DURATION = 2.0f;
    static constexpr const char* ENTER_SOUND = "Achievement 2";

    // The holders the preview objects are placed in, in template order.
    std::array<engine::Ref<engine::Transform>, OBJECT_COUNT> NewObjectsParent{};
    // Active only while the popup shows.
    engine::Ref<engine::Camera> CameraPreview;
    // Local rotation of every preview object in its holder.
    engine::Vector3 angle{248.2f, -90.0f, 90.0f};
    // The templates of the pack being shown, and the pooled copies on show.
    std::vector<std::shared_ptr<engine::Prefab>> PreviewObjects;
    std::vector<engine::Ref<engine::GameObject>> ShowingObjects;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    // Bound to the OK button.
    void OnOKClicked();

    // Starts the turning of a shown object about its local z axis.
    static void PlayAnimtion(engine::Transform& transform);

private:
    // What a pooled copy looked like before it went on show, so it goes back unchanged.
    struct Borrowed {
        engine::Vector3 scale;
        bool kinematic = false;
    };

    void LoadPreviewTemplates();
    void Show(const engine::Prefab& prefab, engine::Transform& holder);
    void ReturnShown();
    void SetHolderScale(float scale);

    std::vector<Borrowed> borrowed_;
};
