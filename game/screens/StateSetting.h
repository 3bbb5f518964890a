// The settings popup ("Setting"), opened from the home screen: the music, sound and vibration
// switches, the feedback mail, the store rating, the leaderboard, the publisher's other games
// and the player's analytics id, which a tap copies to the clipboard.
//
// The id is the analytics client's instance id. The services start-up installs the request for
// it (PlatformServices' RequestAnalyticsInstanceId); until then the id stays unknown and shows
// as "Not Set!".
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/screens/GameState.h"
#include "game/services/PlatformServices.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class StateSetting : public GameState {
public:
    static constexpr std::string_view PLAYER_ID_TEMPLATE_STRING = "User ID: [PLAYER_ID]";
    static constexpr std::string_view PLAYER_ID_FIELD = "[PLAYER_ID]";
    static constexpr std::string_view NOT_SET = "Not Set!";
    static constexpr const char* TAP_TO_COPY = "TAP TO COPY";
    static constexpr const char* COPIED = "COPIED!";
    static constexpr float COPIED_SECONDS = 1.5f;
    static constexpr const char* INSTANCE_ID_FAILED = "GetAnalyticsInstanceIdAsync failed";

    using InstanceIdAnswer = PlatformServices::InstanceIdAnswer;

    engine::Ref<engine::GameObject> ButtonMoreGames;
    std::shared_ptr<const engine::Sprite> SoundOn;
    std::shared_ptr<const engine::Sprite> SoundOff;
    std::shared_ptr<const engine::Sprite> VibrateOn;
    std::shared_ptr<const engine::Sprite> VibrateOff;
    engine::Ref<engine::Image> Sound;
    engine::Ref<engine::Image> Vibrate;
    engine::Ref<engine::Text> _textPlayerID;
    engine::Ref<engine::Text> _textTapToCopy;

    // Asks for the analytics instance id.
    void Start() override;
    void OnEnter(bool isAnim = true) override;
    // Always animated.
    void OnExit(bool isAnim = true) override;

    void OnCloseClicked();
    void OnCopyClicked();
    void OnMailUsClicked();
    void OnMoreGamesClicked();
    void OnSoundClicked();
    void OnVibrateClicked();
    void OnRatingClicked();
    void OnLeaderboardClicked();

    void RefreshSwitches();
    void SetId(const std::string& id);

    // Requests the id through PlatformServices' RequestAnalyticsInstanceId; the answer is
    // handled on the main thread at the start of a later frame.
    static void GetAnalyticsInstanceId();
    // "User ID: <id>", or with "Not Set!" for an empty id.
    static std::string PlayerIdText(const std::string& id);

private:
    engine::Tween copiedTimer_;
};
