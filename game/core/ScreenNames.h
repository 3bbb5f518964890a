// The names of every screen and popup: each is the name of the screen's root scene object, by
// which the state machine finds it. Builders name the objects with these, and everything that
// opens a screen (the screens, the level's events, the bot and the tools) uses them.
#pragma once

#include <array>
#include <string_view>

namespace ScreenNames {

// States.
inline constexpr std::string_view HOME = "Home";
inline constexpr std::string_view GAME = "Game";

// Popups.
inline constexpr std::string_view PAUSE = "Pause";
inline constexpr std::string_view SETTING = "Setting";
inline constexpr std::string_view BOOSTER_SELECT = "StateBoosterSelect";
inline constexpr std::string_view SHOP_HINT = "StateShopHint";
inline constexpr std::string_view SHOP_FREEZE = "StateShopFreeze";
inline constexpr std::string_view SHOP_MAGNET = "StateShopMagnet";
inline constexpr std::string_view SHOP_TIME = "StateShopTime";
inline constexpr std::string_view SHOP = "Shop";
inline constexpr std::string_view TIME_UP = "TimeUp";
inline constexpr std::string_view FAIL = "Fail";
inline constexpr std::string_view STAR_MULTIPLE = "StarMultiple";
inline constexpr std::string_view CLEAR = "Clear";
inline constexpr std::string_view NEW_PACK_PROGRESS = "NewPackProgress";
inline constexpr std::string_view NEW_PACK = "NewPack";
inline constexpr std::string_view OPEN_CHEST = "OpenChest";
inline constexpr std::string_view RATING = "Rating";
inline constexpr std::string_view AD_BREAK = "StateAdbreak";
inline constexpr std::string_view NOT_ENOUGH_LEVEL = "PanelNotEnoughLevel";
inline constexpr std::string_view PIGGY_BANK = "StatePiggyBank";
inline constexpr std::string_view PIGGY_BANK_ANIMATION = "StatePiggyBankAnimation";
inline constexpr std::string_view SPECIAL_OFFER = "StateSpecialOffer";
inline constexpr std::string_view EVENT_OFFER = "StateEventOffer";
// Opened by the match pass button; the match pass popup itself is not built yet.
inline constexpr std::string_view MATCH_PASS = "MatchPass";

// Every screen the game scene builds.
inline constexpr std::array STATES{HOME, GAME};
inline constexpr std::array POPUPS{PAUSE,      SETTING,         BOOSTER_SELECT, SHOP_HINT,     SHOP_FREEZE,
                                   SHOP_MAGNET, SHOP_TIME,      SHOP,           TIME_UP,       FAIL,
                                   STAR_MULTIPLE, CLEAR,        NEW_PACK_PROGRESS, NEW_PACK,   OPEN_CHEST,
                                   RATING,     AD_BREAK,        NOT_ENOUGH_LEVEL, PIGGY_BANK, PIGGY_BANK_ANIMATION,
                                   SPECIAL_OFFER, EVENT_OFFER};

}  // namespace ScreenNames
