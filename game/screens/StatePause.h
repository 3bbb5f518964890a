// The pause popup ("Pause") over a running level: continue (the close button), restart through
// the booster selection, or leave for the home screen; the sound and vibration switches, the
// store rating and the leaderboard. Continuing and leaving may first show an interstitial when
// the ad pacing allows one; either way the popup then closes. The back key leaves for home.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/screens/GameState.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class StatePause : public GameState {
public:
    static constexpr const char* CLOSE_AD_REASON = "PauseClose";
    static constexpr const char* HOME_AD_REASON = "PauseHome";

    std::shared_ptr<const engine::Sprite> SoundOn;
    std::shared_ptr<const engine::Sprite> SoundOff;
    std::shared_ptr<const engine::Sprite> VibrateOn;
    std::shared_ptr<const engine::Sprite> VibrateOff;
    // The images of the two switches.
    engine::Ref<engine::Image> Sound;
    engine::Ref<engine::Image> Vibrate;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    // As the home button, unless a screen change runs.
    void OnKeyBack() override;

    // Resumes the level and the combo.
    void OnCloseClicked();
    void OnHomeClicked();
    void OnRestartClicked();
    void OnSoundClicked();
    void OnVibrateClicked();
    void OnRatingClicked();
    void OnLeaderboardClicked();

    void RefreshSwitches();

private:
    static void CloseAndResume();
    static void CloseAndGoHome();
};
