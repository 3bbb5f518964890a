// Game-wide constants: shop bundle and coin pack contents, the pickable objects' layer and tag,
// chest periods and the shared waits of timed sequences (in seconds).
#pragma once

#include <string_view>

class Constant {
public:
    Constant() = delete;

    // Shop bundles: coins, and hints, freezes, magnets and extra-time boosters each.
    static constexpr int BEGINNER_COIN = 200;
    static constexpr int BEGINNER_HINT = 5;
    static constexpr int BEGINNER_FREEZE = BEGINNER_HINT;
    static constexpr int MASTER_COIN = 500;
    static constexpr int MASTER_HINT = 5;
    static constexpr int MASTER_FREEZE = MASTER_HINT;
    static constexpr int SUPER_COIN = 1000;
    static constexpr int SUPER_HINT = 10;
    static constexpr int SUPER_FREEZE = SUPER_HINT;
    static constexpr int MEGA_COIN = 2000;
    static constexpr int MEGA_HINT = 20;
    static constexpr int MEGA_FREEZE = MEGA_HINT;
    static constexpr int GIANT_COIN = 4000;
    static constexpr int GIANT_HINT = 40;
    static constexpr int GIANT_FREEZE = GIANT_HINT;
    static constexpr int LEGEND_COIN = 8000;
    static constexpr int LEGEND_HINT = 80;
    static constexpr int LEGEND_FREEZE = LEGEND_HINT;

    // Coin packs of the coin shop.
    static constexpr int PACK1_COIN = 150;
    static constexpr int PACK2_COIN = 500;
    static constexpr int PACK3_COIN = 1000;
    static constexpr int PACK4_COIN = 2000;
    static constexpr int PACK5_COIN = 4000;
    static constexpr int PACK6_COIN = 8000;

    static constexpr int SPECIAL_COIN = 200;
    static constexpr int FREE_COIN = 10;
    static constexpr int VIDEO_COIN = 10;
    static constexpr int VIDEO_COIN_PER_DAY = 10;

    // Physics layer and tag of the objects the player picks.
    static constexpr int DRAGABLE_LAYER_INDEX = 9;
    static constexpr std::string_view DRAGABLE_TAG = "Dragable";

    // Levels per level chest and stars per star chest.
    static constexpr int LEVEL_CHEST_REWARD_TIME = 5;
    static constexpr int STAR_CHEST_REWARD_TIME = 1000;

    static constexpr float wait200ms = 0.2f;
    static constexpr float wait500ms = 0.5f;
    // Between two star animations, and per star.
    static constexpr float waitStar = 0.3f;
    static constexpr float waitPerStar = 0.1f;
    static constexpr float waitBetweenSpawnObjects = 0.0015f;

    // Store and games-services identifiers of this build.
    static constexpr std::string_view APP_ID = "com.brimvale.triplematch";
    // "{0}" stands for APP_ID.
    static constexpr std::string_view RATE_LINK_MARKET = "market://details?id={0}";
    static constexpr std::string_view RATE_LINK_WEB = "https://play.google.com/store/apps/details?id={0}";
    static constexpr std::string_view LEADERBOARD_LEVEL_ID = "brimvale_leaderboard_level";

    // What the feedback mail and the store links name; the version follows the project's.
    static constexpr std::string_view PRODUCT_NAME = "Brimvale";
    static constexpr std::string_view APP_VERSION = "0.1.0";
    static constexpr std::string_view SUPPORT_MAIL = "support@brimvale.example";
    // The store's search for the publisher's other games.
    static constexpr std::string_view MORE_GAMES_LINK = "https://play.google.com/store/search?q=pub:Brimvale&c=apps";
};
