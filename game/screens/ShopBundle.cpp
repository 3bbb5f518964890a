/*
 * Writes a bundle's amounts into its row's texts: one hint count fills two labels, one freeze
 * count two more, and unset labels are skipped.
 */
#include "game/screens/ShopBundle.h"

#include <string>

#include "engine/ui/Text.h"

namespace {

void Show(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void ShopBundle::UpdateUI(int coin, int hint, int freeze) {
    Show(Coin.Get(), std::to_string(coin));
    Show(Hint.Get(), "x" + std::to_string(hint));
    Show(Magnet.Get(), "x" + std::to_string(hint));
    Show(Freeze.Get(), "x" + std::to_string(freeze));
    Show(ExtraTime.Get(), "x" + std::to_string(freeze));
}
