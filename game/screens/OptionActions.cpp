/*
 * Holds stateless helpers for option popups. The flips change only the stored setting, so a popup
 * calls ShowSwitch afterwards to show the new state.
 */
#include "game/screens/OptionActions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/ads/SessionFlag.h"
#include "game/data/GameData.h"
#include "game/levels/Constant.h"

void OptionActions::ShowSwitch(engine::Image* image, bool isOn, const std::shared_ptr<const engine::Sprite>& on,
                               const std::shared_ptr<const engine::Sprite>& off) {
    if (!image) return;
    image->SetSprite(isOn ? on : off);
    // Has to follow SetSprite, since the natural size is that of the sprite now set.
    image->SetNativeSize();
}

void OptionActions::FlipSound() { GameData::SetIsSound(!GameData::GetIsSound()); }

void OptionActions::FlipVibrate() { GameData::SetIsViBrate(!GameData::GetIsVibrate()); }

void OptionActions::ShowLeaderboard() {
    // Cleared before the request, ahead of any leaving of the app.
    VUzizuzezo::Ads::SessionFlag::values.Enable = false;
    engine::Log::Warning("No games-services client; cannot show the leaderboard " +
                         std::string(Constant::LEADERBOARD_LEVEL_ID));
}
