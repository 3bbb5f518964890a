/*
 * Runs payout animations as unscaled tweens and coroutines, so they keep their pace when game time
 * is slowed or stopped. PayOut sequences the whole show: Fly launches the icons and returns at
 * once, fixed waits line up the sound with the flights, and CountText runs the number. The balance
 * must already hold the new amount, because the starting number is worked back from it. Tweens of
 * an icon are targeted at its transform, which lets Take cancel leftovers when a pooled icon is
 * used again.
 */
#include "game/screens/CoinBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/VibrateManager.h"
#include "game/core/GPoolManager.h"
#include "game/data/GameData.h"
#include "game/screens/SceneLookup.h"
#include "game/screens/StateManager.h"

namespace {

using engine::Vector2;
using engine::Vector3;

engine::Vector2 ScatterOffset() {
    engine::Random& random = engine::Random::Shared();
    const int x = random.Range(-CoinBurst::SCATTER, CoinBurst::SCATTER);
    const int y = random.Range(-CoinBurst::SCATTER, CoinBurst::SCATTER);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// End of one icon's flight. With a pool the icon is handed back for reuse; without one it is only
// hidden.
void Land(engine::GameObject& item) {
    if (VibrateManager* vibrate = VibrateManager::I()) vibrate->Haptic(sdk::HapticPattern::LightImpact);
    if (GPoolManager* pool = GPoolManager::I()) {
        pool->Despawn(&item);
        return;
    }
    item.SetActive(false);
}

engine::GameObject* Take(const engine::Prefab& item, engine::Transform& parent) {
    GPoolManager* pool = GPoolManager::I();
    engine::GameObject* object = pool ? pool->Spawn(&item) : &item.Instantiate(parent);
    if (!object) return nullptr;
    object->SetActive(true);
    engine::Transform& transform = object->GetTransform();
    // A recycled icon may still have a scatter, a delayed departure or a flight pending; left
    // alive, it would drag the icon along its old path.
    engine::Tweens::KillTarget(transform);
    transform.SetParent(&parent, false);
    transform.SetAsLastSibling();
    // Undoes any scale left from earlier use, since the same object may have served under another
    // parent.
    transform.SetLocalScale(Vector3::One());
    return object;
}

}  // namespace

std::shared_ptr<engine::Prefab> CoinBurst::IconTemplate(const std::string& sprite) {
    return std::make_shared<engine::Prefab>("Flying_" + sprite, [sprite](engine::GameObject& object) {
        engine::RectTransform& rect = engine::RectTransform::Of(object);
        rect.SetSizeDelta({ICON_SIDE, ICON_SIDE});
        auto& image = object.AddComponent<engine::Image>();
        image.SetSprite(engine::SpriteRegistry::Find(sprite));
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
    });
}

std::string CoinBurst::Number(int value) { return std::to_string(value); }

void CoinBurst::SetShield(bool on) {
    StateManager* screens = SceneLookup::Screens();
    if (!screens) return;
    if (on) {
        screens->EnableShield();
        return;
    }
    screens->DisableShield();
}

engine::Coroutine CoinBurst::CountBalance(engine::Text* counter, int volume) {
    SetShield(true);
    // The balance already includes volume: at 120 after a gain of 20 the text runs from 100 to
    // 120, and at 70 after a payment of 30 (volume -30) from 100 down to 70.
    const int balance = GameData::GetGem();
    if (counter) CountText(*counter, balance - volume, balance, COUNT_DURATION);
    co_await engine::WaitRealtime(COUNT_DURATION);
    // Read again rather than reusing balance, which may be out of date after the wait.
    if (counter) counter->SetText(Number(GameData::GetGem()));
    SetShield(false);
}

void CoinBurst::Fly(const engine::Prefab& item, engine::Transform& parent, engine::Vector2 start,
                    const engine::RectTransform& target, int count, engine::Vector2 targetOffset) {
    // A count of zero or less launches nothing, as the loop never runs.
    const int items = std::min(count, MAX_ITEMS);
    // The callbacks run after Fly has returned, so they hold refs and test them before touching
    // the icon or target.
    const engine::Ref<const engine::RectTransform> targetRef(&target);
    for (int i = 0; i < items; ++i) {
        engine::GameObject* object = Take(item, parent);
        if (!object) continue;
        engine::RectTransform& rect = engine::RectTransform::Of(*object);
        rect.SetAnchoredPosition(start);
        const engine::Ref<engine::GameObject> ref(object);
        // Item 0 leaves at 0.3 s and item 9 at 0.3 + 0.02 * 9 = 0.48 s, so with a flight of 0.5 s
        // they land at about 0.8 s and 0.98 s.
        const float leave = SCATTER_DURATION + STAGGER * static_cast<float>(i);
        engine::DoAnchorPos(rect, start + ScatterOffset(), SCATTER_DURATION).SetUpdate(true).SetTarget(rect.GetTransform());
        engine::DelayedCall(leave, [ref, targetRef, targetOffset] {
            if (!ref) return;
            engine::Transform& transform = ref->GetTransform();
            // The target is read at departure, so a counter that moved during the scatter is still
            // hit. If the target is gone, the icon flies to where it already is, and still
            // completes and lands.
            Vector3 end = transform.Position();
            if (targetRef) {
                const Vector2 point = targetRef->ScreenPosition() + targetOffset;
                end = {point.x, point.y, end.z};
            }
            engine::DoMove(transform, end, FLIGHT_DURATION)
                .SetEase(engine::Ease::InBack)
                .SetUpdate(true)
                .SetTarget(transform)
                .OnComplete([ref] {
                    if (ref) Land(*ref);
                });
        }, true).SetTarget(rect.GetTransform());
    }
}

engine::Tween CoinBurst::CountText(engine::Text& text, int from, int to, float duration, const Format& format) {
    const engine::Ref<engine::Text> ref(&text);
    text.SetText(format(from));
    return engine::DoVirtualFloat(static_cast<float>(from), static_cast<float>(to), duration,
                                  [ref, format](float value) {
                                      if (ref) ref->SetText(format(static_cast<int>(std::trunc(value))));
                                  })
        .SetUpdate(true)
        .SetTarget(text)
        .OnComplete([ref, format, to] {
            // Truncation can leave the last step short of the goal, so the end value is written
            // outright.
            if (ref) ref->SetText(format(to));
        });
}

engine::Coroutine CoinBurst::PayOut(const engine::Prefab* coin, engine::Transform* parent,
                                    const engine::RectTransform* target, engine::Text* counter, int volume) {
    SetShield(true);
    co_await engine::WaitRealtime(START_WAIT);
    // Fly caps the icons, not the amount: a volume of 250 sends 10 coins while the counter still
    // runs up by 250.
    if (coin && parent && target) Fly(*coin, *parent, {}, *target, volume);
    // The count starts 0.7 s after the burst and lasts 0.3 s, so it ends at about 1.0 s, just
    // after the tenth coin lands at 0.98 s.
    co_await engine::WaitRealtime(LAND_WAIT);
    AudioSystem::instance.playEffect(COIN_SOUND);
    const int balance = GameData::GetGem();
    if (counter) {
        CountText(*counter, balance - volume, balance, COUNT_DURATION);
        co_await engine::WaitRealtime(COUNT_DURATION);
        counter->SetText(Number(GameData::GetGem()));
    }
    SetShield(false);
}
