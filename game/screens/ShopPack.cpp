/*
 * Writes the row's coin amount as plain digits when the label is set.
 */
#include "game/screens/ShopPack.h"

#include <string>

#include "engine/ui/Text.h"

void ShopPack::UpdateUI(int coin) {
    if (Coin) Coin->SetText(std::to_string(coin));
}
