/*
 * Fills a shop row's number labels from three amounts, skipping labels the row leaves unset.
 */
#include "game/screens/ShopBundle.h"

#include <string>

#include "engine/ui/Text.h"

namespace {

void Show(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// UpdateUI(500, 2, 1) writes 500, then x2 twice and x1 twice.
void ShopBundle::UpdateUI(int coin, int hint, int freeze) {
    Show(Coin, std::to_string(coin));
    Show(Hint, "x" + std::to_string(hint));
    Show(Magnet, "x" + std::to_string(hint));
    Show(Freeze, "x" + std::to_string(freeze));
    Show(ExtraTime, "x" + std::to_string(freeze));
}
