// The screens of the game scene: the screen state machine with every screen group
// (ScreenBuilders), the notice that progress is not being saved over them, and the invisible
// input shield above all.
#pragma once

namespace engine {
class Image;
class Scene;
}  // namespace engine

class SaveNotice;
class StateManager;
class StateGame;

class ScreenSetBuilder {
public:
    ScreenSetBuilder() = delete;

    static StateManager& Build(engine::Scene& scene, StateGame& game);
    // The invisible cover above every screen that the state machine makes a touch target while
    // screens change.
    static engine::Image& AddShield(engine::Scene& scene);
    // A dark pill near the top of the safe area, hidden until saving fails.
    static SaveNotice& AddSaveNotice(engine::Scene& scene);
};
