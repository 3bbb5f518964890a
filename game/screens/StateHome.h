// The home screen (state "Home"): next level, coin balance, the two chests, and the entries to
// play, the shop, the settings, the piggy bank, the offers and the leaderboard. On every entry
// it may open one offer popup by itself; while shown it runs the offer count-downs.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/core/Timer.h"
#include "game/screens/GameState.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class Prefab;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class StateShop;

class StateHome : public GameState {
public:
    // Event keys of the automatic offer popups.
    static constexpr const char* AutoShowSpecialOffer = "AutoShowSpecialOffer";
    static constexpr const char* AutoShowPiggyBank = "AutoShowPiggyBank";

    // Ids of the glow loops behind the offer and piggy bank buttons.
    static constexpr const char* LIGHT_SPECIAL_OFFER = "home_chest_light_special_offer";
    static constexpr const char* LIGHT_EVENT_OFFER = "home_chest_light_event_offer";
    static constexpr const char* LIGHT_PIGGY_BANK = "home_chest_light_piggy_bank";

    static constexpr const char* LEVEL_PREFIX = "LEVEL ";
    // The offer count-downs refresh at this period (scaled time).
    static constexpr float COUNTDOWN_PERIOD = 0.5f;
    static constexpr float SETTING_FADE_DURATION = 0.3f;
    // A saved level is restored this long (unscaled) after the switch to the game starts.
    static constexpr float RESTORE_DELAY = 0.5f;
    // The piggy bank entry shows from this stored level on.
    static constexpr int PIGGY_BANK_LEVEL = 4;
    // The highest event offer index that still offers a pack.
    static constexpr int EVENT_OFFER_LAST_PACK = 2;
    // The match pass button's height while the special offer button is shown above it.
    static constexpr float MATCH_PASS_Y_BELOW_SPECIAL = -658.0f;
    static constexpr float CHEST_PULSE_SCALE = 1.07f;
    static constexpr float CHEST_PULSE_DURATION = 0.5f;
    static constexpr float PIGGY_WIGGLE_DEGREES = 10.0f;
    static constexpr float PIGGY_WIGGLE_DURATION = 1.0f;
    static constexpr int PIGGY_WIGGLE_VIBRATO = 5;
    static constexpr float PIGGY_WIGGLE_ELASTICITY = 1.0f;
    static constexpr float PIGGY_WIGGLE_PAUSE = 2.0f;

    // Scene references. The piggy bank icon (wiggles while the bank can be broken), its button
    // and the wiggle loop.
    engine::Ref<engine::RectTransform> PiggyBank;
    engine::Ref<engine::GameObject> ButtonPiggyBank;
    engine::Sequence piggyBankSequence;
    // Per-event artwork of the event offer button, by event offer index.
    std::vector<engine::Ref<engine::GameObject>> HalloweenGraphics;
    std::vector<engine::Ref<engine::GameObject>> HalloweenGraphics01;
    // The settings button's image, faded in and out with the screen.
    engine::Ref<engine::Image> ImageSetting;
    engine::Ref<engine::Text> TextLevel;
    // Top-right button group, hidden while popups are open.
    engine::Ref<engine::GameObject> TRButton;
    engine::Ref<engine::Text> CoinQuanlity;
    // The coin shop; found by name when the scene leaves it unset.
    engine::Ref<StateShop> stateShop;
    engine::Ref<engine::Text> TextLevelChestProgress;
    engine::Ref<engine::Text> TextStarChestProgress;
    engine::Ref<engine::Image> ImageProgressLevel;
    engine::Ref<engine::Image> ImageProgressStar;
    // Tappable only when their chest is ready.
    engine::Ref<engine::Button> ButtonLevelChest;
    engine::Ref<engine::Button> ButtonStarChest;
    // Not-ready and ready looks of each chest.
    engine::Ref<engine::GameObject> LevelChestIncompletePart;
    engine::Ref<engine::GameObject> LevelChestCompletePart;
    engine::Ref<engine::GameObject> StarChestInconpletePart;
    engine::Ref<engine::GameObject> StarChestCompletePart;
    // The pulse of a ready chest, on its icon.
    engine::Sequence SequenceLevelChest;
    engine::Sequence SequenceStarChest;
    engine::Ref<engine::RectTransform> StarChestImage;
    engine::Ref<engine::RectTransform> LevelChestImage;

    // The special offer entry and its count-down, and the event offer's count-down; the shop
    // and the offer popups read them.
    engine::Ref<engine::Button> ButtonSpecialOffer;
    engine::Ref<engine::Text> TimeLeft;
    engine::Ref<engine::Button> ButtonEventOffer;
    engine::Ref<engine::Text> TimeLeftEventOffer;
    // The special offer icon and its two looks.
    engine::Ref<engine::Image> PrizeBox;
    std::shared_ptr<const engine::Sprite> BluePrizeBox;
    std::shared_ptr<const engine::Sprite> RedPrizeBox;
    // The no-ads offer button of this screen, handed to the no-ads button controller.
    engine::Ref<engine::GameObject> ButtonRemoveAd;

    // Entries into this screen since start-up.
    int count = 0;
    // Off when a level is started straight away (the `--level` entry): the first entry then
    // opens no popup of its own over the level.
    bool automaticPopups = true;
    // End of the current event offer, the device's local wall-clock time.
    std::chrono::local_seconds endDate{};
    KovanaLibs::Timer _timer{COUNTDOWN_PERIOD};

    // The flying coin, the coin balance icon it lands on, and the layer it flies in (above
    // the popups, so a payout after a popup closes is seen whole).
    std::shared_ptr<engine::Prefab> CoinTemplate;
    engine::Ref<engine::RectTransform> Coin;
    engine::Ref<engine::Transform> CoinLayer;
    // The match pass button's holder, found once.
    engine::Ref<engine::RectTransform> _rtMatchPassbutton;

    // Reads the event offer's end date.
    void Start() override;
    // Paces the offer count-downs while this screen or the coin shop is shown.
    void Update() override;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    // Sends the app to the background unless a transition runs or the shop, the settings or the
    // chest popup shows.
    void OnKeyBack() override;
    void ShowTopRightFunctionButton() override;
    void HideTopRightFunctionButton() override;

    // The coin text from the balance.
    void UpdateCoinQuanlity();
    void RefreshCoinText() override { UpdateCoinQuanlity(); }
    // Adds `volume` coins and flies them into the balance.
    void DoAnimIncreaseGem(int volume);
    void UpdateProgressChest();
    void UpdatePiggyBankUI();
    void UpdateSpecialOfferAvailability();
    void UpdateEventOfferAvailable();
    // The special offer icon: blue for the no-ads bundle, red otherwise.
    void UpdatePrizeBoxSprite();
    // One step of the offer count-downs.
    void UpdateSpecialOffer();
    // The match pass button takes the special offer button's place while that one is hidden.
    void UpdateButtonMatchPassPosition();
    // Opens at most one offer popup by itself (the match pass, an offer or the piggy bank).
    void CheckToShowPopupUpOffer();

    // Bound to the buttons.
    void OnPlayClicked();
    void OnShopClicked();
    void OnSettingClicked();
    void OnStarChestClicked();
    void OnLevelChestClicked();
    void OnSpecialClicked();
    void OnEventClicked();
    void OnPiggyBankClicked();
    void OnLeaderboardClicked();
    void OnNoAdsBought();
    void OnClickRemoveAdHome();
    void OnRatingClicked();

    // The chest rules on the stored level and the star chest progress.
    static bool IsLevelChestReady();
    static bool IsStarChestReady();
    // "hh:mm:ss" with the whole hours, which may pass 24.
    static std::string FormatSpecialTimeLeft(std::chrono::seconds left);
    // "dd:hh:mm:ss".
    static std::string FormatEventTimeLeft(std::chrono::seconds left);
    // The device's local wall-clock time now.
    static std::chrono::local_seconds LocalNow();

private:
    // Finds what other screen groups put in the scene; runs until each is found.
    void ResolveSceneReferences();
    // The event offer's end date, read once before the first frame or the first entry.
    void ReadEventOffer();
    void ApplyTheme();
    void StopChestPulses();
    void ShowChest(bool ready, engine::Button* button, engine::GameObject* readyLook, engine::GameObject* waitingLook,
                   engine::RectTransform* icon, engine::Sequence& pulse);
    void StartPiggyWiggle();
    void StopPiggyWiggle();
    void HideEventOffer();
    bool IsSpecialOfferShown() const;

    // The home's opaque backdrop covers the whole view: while it shows, the play area's camera
    // draws nothing (no floor, no shadows) and gets its mask back when the home starts to go.
    void CoverPlayArea();
    void UncoverPlayArea();

    bool eventOfferRead_ = false;
    engine::Ref<engine::Camera> coveredCamera_;
    std::uint32_t coveredMask_ = 0;
};
