/*
 * Draws a random chest reward on entry, keeps it hidden until the lid opens and pays it out on
 * claim. DrawReward stores the amounts in fields, and OnClaimClick credits those same fields, so
 * nothing is drawn again at the claim. OnEnter and OnExit both raise _showing; the delayed
 * callbacks compare it with the value they captured to tell whether their showing is still the
 * current one.
 */
#include "game/screens/StateOpenChest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioSystem.h"
#include "game/data/GameData.h"
#include "game/screens/StateHome.h"
#include "game/screens/StateManager.h"
#include "game/services/TrackingManager.h"

namespace {

constexpr const char* OPEN_SOUND = "Decide";
constexpr const char* STAR_CHEST_EVENT = "ClaimStarChest";
constexpr const char* LEVEL_CHEST_EVENT = "ClaimLevelChest";
constexpr const char* STAR_CHEST_TITLE = "Star Chest";
constexpr const char* LEVEL_CHEST_TITLE = "Level Chest";
// Only the y scale is punched, so the chest squashes in height and springs back.
constexpr engine::Vector3 PUNCH{0.0f, -0.3f, 0.0f};

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Gives null for a missing text or one without a parent; SetActive ignores null, so callers need
// no check.
engine::GameObject* BadgeOf(const engine::Text* count) {
    if (!count) return nullptr;
    engine::Transform* parent = count->GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

}  // namespace

void StateOpenChest::OnEnter(bool isAnim) {
    ++_showing;
    _claimed = false;
    GameState::OnEnter(isAnim);
    if (ImageChest) ImageChest->SetSprite(values.IsStarChest ? StarChestClose : LevelChestClose);
    if (TextTitle) TextTitle->SetText(values.IsStarChest ? STAR_CHEST_TITLE : LEVEL_CHEST_TITLE);
    if (CanvasGroupReward) {
        engine::Transform& row = CanvasGroupReward->GetTransform();
        engine::Tweens::KillTarget(row);
        // DrawReward fills the row during entry, but at scale zero it stays unseen until OpenLid
        // scales it up.
        row.SetLocalScale(engine::Vector3::Zero());
    }
    if (ImageChest) {
        engine::Transform& chest = ImageChest->GetTransform();
        engine::Tweens::KillTarget(chest);
        // A punch stopped halfway may leave the chest out of shape, and the next one springs back
        // to the scale it starts from, so that has to be 1.
        chest.SetLocalScale(engine::Vector3::One());
        engine::DoPunchScale(chest, PUNCH, PUNCH_DURATION, PUNCH_VIBRATO, 1.0f).SetDelay(PUNCH_DELAY);
    }
    const int showing = _showing;
    const engine::Ref<StateOpenChest> self(this);
    engine::DelayedCall(OPEN_TIME, [self, showing] {
        // If the popup enters with _showing at 1 and is left before 0.65 s, OnExit makes it 2 and
        // the lid stays shut, with no sound.
        if (self && self->_showing == showing) self->OpenLid();
    }, true);
    engine::Tweens::Restart(LIGHT_TWEEN);
    DrawReward();
}

void StateOpenChest::OnExit(bool isAnim) {
    const int showing = ++_showing;
    const engine::Ref<StateOpenChest> self(this);
    // Not when the chest has opened again meanwhile.
    engine::DelayedCall(LIGHT_PAUSE_DELAY, [self, showing] {
        // After a new entry the count no longer matches and the light keeps running. If the popup
        // object is gone it cannot enter again, so the tween is paused anyway.
        if (!self || self->_showing == showing) engine::Tweens::Pause(LIGHT_TWEEN);
    }, true);
    GameState::OnExit(isAnim);
}

void StateOpenChest::OpenLid() {
    AudioSystem::instance.playEffect(OPEN_SOUND);
    if (ImageChest) ImageChest->SetSprite(values.IsStarChest ? StarChestOpen : LevelChestOpen);
    if (CanvasGroupReward) engine::DoScale(CanvasGroupReward->GetTransform(), 1.0f, REWARD_SCALE_DURATION);
}

void StateOpenChest::DrawReward() {
    engine::Random& random = engine::Random::Shared();
    // The upper bound is exclusive, so 20 is passed to make 19 the highest draw; the case draw
    // below likewise passes 4 to get 1 to 3.
    coinReward = random.Range(MIN_COINS, MAX_COINS + 1);
    if (TextCoinQuanlity) TextCoinQuanlity->SetText("+" + std::to_string(coinReward));
    HintCount = 0;
    FreezeCount = 0;
    MagnetCount = 0;
    ExtraTimeCount = 0;
    caseIndex = random.Range(1, CASES + 1);
    const bool upper = random.Value() > 0.5f;
    // Each case gives two boosters in total: case 1 one for each badge, case 2 two for the first
    // badge, case 3 two for the second. The upper flag picks which of a badge's two kinds it is.
    switch (caseIndex) {
        case 1:
            if (upper) {
                FreezeCount = 1;
                MagnetCount = 1;
                ShowIcons(Freeze.Get(), Magnet.Get());
            } else {
                HintCount = 1;
                ExtraTimeCount = 1;
                ShowIcons(Hint.Get(), ExtraTime.Get());
            }
            ShowBadges(true, true, "+1", "+1");
            break;
        case 2:
            if (upper) {
                FreezeCount = 2;
                ShowIcons(Freeze.Get(), nullptr);
            } else {
                HintCount = 2;
                ShowIcons(Hint.Get(), nullptr);
            }
            ShowBadges(true, false, "+2", "");
            break;
        default:
            if (upper) {
                MagnetCount = 2;
                ShowIcons(nullptr, Magnet.Get());
            } else {
                ExtraTimeCount = 2;
                ShowIcons(nullptr, ExtraTime.Get());
            }
            ShowBadges(false, true, "", "+2");
            break;
    }
}

void StateOpenChest::ShowIcons(engine::GameObject* firstIcon, engine::GameObject* secondIcon) {
    // A null argument hides both icons of its badge. An unset icon also equals null, but SetActive
    // ignores it.
    for (engine::GameObject* icon : {Hint.Get(), Freeze.Get()}) SetActive(icon, icon == firstIcon);
    for (engine::GameObject* icon : {Magnet.Get(), ExtraTime.Get()}) SetActive(icon, icon == secondIcon);
}

void StateOpenChest::ShowBadges(bool first, bool second, const std::string& firstText, const std::string& secondText) {
    SetActive(BadgeOf(TextHintQuanlity.Get()), first);
    SetActive(BadgeOf(TextFreezeQuanlity.Get()), second);
    if (first && TextHintQuanlity) TextHintQuanlity->SetText(firstText);
    if (second && TextFreezeQuanlity) TextFreezeQuanlity->SetText(secondText);
    if (!CanvasGroupReward) return;
    const float width = first && second ? ROW_WIDTH_TWO_BADGES : ROW_WIDTH_ONE_BADGE;
    engine::RectTransform::Of(CanvasGroupReward->GetGameObject()).SetSizeDelta({width, ROW_HEIGHT});
}

void StateOpenChest::OnClaimClick() {
    if (_claimed) return;
    _claimed = true;
    GameData::IncreaseHint(HintCount);
    GameData::IncreaseFreeze(FreezeCount);
    GameData::IncreaseMagnet(MagnetCount);
    GameData::IncreaseTimeBooster(ExtraTimeCount);
    StateManager* screens = StateManager::I();
    if (screens) screens->ExitPopUp();
    StateHome* home = screens ? screens->StateHome.Get() : nullptr;
    // The coins take one of two ways, never both: through the home screen's gem animation, or
    // straight into GameData when there is no home screen.
    if (home) {
        home->DoAnimIncreaseGem(coinReward);
    } else {
        GameData::IncreaseGem(coinReward);
    }
    VUzizuzezo::TrackingManager::I()->TrackEvent(values.IsStarChest ? STAR_CHEST_EVENT : LEVEL_CHEST_EVENT);
}
