// The screens of some screen groups over the small play area, built by the game's own builders
// and wired to the state machine, which starts on the home screen (a plain stand-in when the
// home group is not among them), under the game's input shield. Taps go through the engine's
// input and UI event system.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ScreenNames.h"
#include "game/gameplay/PlayAreaRig.h"
#include "game/scenes/ScreenBuilders.h"
#include "game/scenes/ScreenSetBuilder.h"
#include "game/screens/GameState.h"
#include "game/screens/StateHome.h"
#include "game/screens/StateManager.h"
#include "game/screens/StateTimeUp.h"

namespace screenrig {

using Group = void (*)(ScreenSet&);

class ScreenRig {
public:
    explicit ScreenRig(std::initializer_list<Group> groups, playarea::RigOptions options = {}) : play(options) {
        ScreenSet set{play.Harness().GetEngine().Scenes().ActiveScene(), *play.stateGame, {}, {}};
        for (Group group : groups) group(set);
        if (!set.home) set.states.insert(set.states.begin(), &PlainHome());
        set.states.push_back(play.stateGame);
        StateManager& screens = *play.stateManager;
        screens.states.assign(set.states.begin(), set.states.end());
        screens.popups.assign(set.popups.begin(), set.popups.end());
        screens.StateHome = set.home;
        screens.StateTimeUp = set.timeUp;
        screens.Shield = &ScreenSetBuilder::AddShield(set.scene);
        screens.Start();
        Step();
    }

    StateManager& Screens() { return *play.stateManager; }
    void Step(int frames = 1) { play.Step(frames); }
    void StepSeconds(double seconds) { play.StepSeconds(seconds); }

    // The popup on top, or empty.
    std::string Top() {
        const auto& open = Screens()._showingPopups;
        return open.empty() ? std::string() : open.back()->Name();
    }
    bool IsOpen(std::string_view name) {
        for (const engine::Ref<GameState>& popup : Screens()._showingPopups) {
            if (popup->Name() == name) return true;
        }
        return false;
    }
    std::string State() { return Screens().CurrentStateName(); }

    template <typename T>
    T& Popup(std::string_view name) {
        return *dynamic_cast<T*>(Screens().FindPopupByName(name));
    }
    template <typename T>
    T& State(std::string_view name) {
        return *dynamic_cast<T*>(Screens().FindStateByName(name));
    }

    // Opens a popup and waits until it has finished opening.
    void Open(std::string_view name) {
        Screens().LoadPopup(name);
        StepSeconds(SETTLE);
    }

    // A finger down on the centre of the rect, held for a frame, and up.
    void Tap(const engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        const engine::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        TapAt(centre);
    }
    void Tap(const engine::Button& button) { Tap(engine::RectTransform::Of(button.GetGameObject())); }
    void TapAt(engine::Vector2 point) { play.TapAt(point); }
    void Back() {
        engine::Input::Current().QueueBackKey();
        Step();
    }

    // Long enough for any screen's opening or closing to end.
    static constexpr double SETTLE = 1.0;

    playarea::PlayAreaRig play;

private:
    static GameState& PlainHome() {
        engine::GameObject& object = engine::GameObject::Create(std::string(ScreenNames::HOME));
        object.AddComponent<engine::Canvas>();
        return object.AddComponent<GameState>();
    }
};

}  // namespace screenrig
