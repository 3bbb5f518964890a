// The player's profile: progress, coins, booster stocks, settings, chest progress and one-time
// flags, as static operations over the preference store. Nothing is kept here: every read goes
// to the store and a key never written reads as its default. Booleans are stored as 1 and 0
// and read as true only when the stored value is 1. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/prefs/StoreHealth.h"

class GameData {
public:
    GameData() = delete;

    enum class ValueKind { Int, Bool, Text };

    // One profile key with its kind and the value it reads as when never written.
    struct ProfileKey {
        std::string_view name;
        ValueKind kind = ValueKind::Int;
        // Int and Bool keys (a Bool default is 1 or 0).
        std::int32_t defaultValue = 0;
        // Text keys.
        std::string_view defaultText;
    };

    // Every profile key, in a fixed order; the operations below read and write these same keys.
    static std::span<const ProfileKey> ProfileKeys();
    // Every profile key with its current value (Int and Bool as the stored number, Text as a
    // string), in ProfileKeys() order.
    static nlohmann::ordered_json ProfileToJson();

    static int GetCurrentLevel();
    static void IncreaseLevel();
    static void SetCurrentLevel(int level);

    static int GetCurrentStartIndex();
    static void IncreaseStartIndex(int amount);

    // Coins. `amount` may be negative; callers check the balance before spending.
    static int GetGem();
    static void IncreaseGem(int amount, const std::string& spendOnItem = "Unknown");

    static int GetHint();
    static void IncreaseHint(int amount);
    static int GetFreeze();
    static void IncreaseFreeze(int amount);
    static int GetMagnet();
    static void IncreaseMagnet(int amout);
    static void SetMagnet(int amout);
    static int GetTimeBooster();
    static void IncreaseTimeBooster(int amount);
    static void SetTimeBooster(int amount);

    // Callers pass the new on-state despite the parameter's name.
    static bool GetIsSound();
    static void SetIsSound(bool isMute);
    static bool GetIsVibrate();
    static void SetIsViBrate(bool isVibrate);
    static bool GetIsMusic();
    static void SetIsMusic(bool enable);

    // The saved level in progress as JSON text; empty when there is none.
    static bool HasSaveGame();
    static std::string GetGameData();
    static void SaveGame(const std::string& gameData);
    static void ClearSaveGame();

    // The next level chest is ready when the display level is at least 5 times this.
    static int GetLevelChestRewardNext();
    static void OnClaimLevelChest();

    // Stars toward the star chest, capped at STAR_CHEST_MAX.
    static int GetStarChestProgress();
    static void IncreaseStarChestProgress(int amount);
    static void ResetStarChestProgress();

    static int GetStarMultipleCount();
    static void IncreaseStarMultipleCount(int amount);
    static void ResetStarMultipleCount();

    static bool ShouldShowHintBoosterAnim();
    static void ShowHintBoosterAnim();
    static bool ShouldShowFreezeBoosterAnim();
    static void ShowFreezeBoosterAnim();

    static bool UsedToUseHint();
    static void SaveUsedToUsedHint();
    static bool UsedToUseFreeze();
    static void SaveUsedTouseFreeze();

    static int GetSessions();
    // Counts a session and reports the new count to the event log.
    static void IncreaseSession();

    static bool IsLoginedLB();
    static void LoginLB();
    static void NotLoginLB();

    static int GetSpendCredits();
    static void SetSpendCredits(int value);
    static void AddSpendCredits(int amount);
    static bool DidTrackFacebookSpendCredits();
    static void SetTrackFacebookSpendCredits();

    // The no-ads flag.
    static bool IsRemoveAds();
    static void OnRemoveAds();
    static void DeleteRemoveAds();

    // Why the latest changes have not all reached storage (a full device, storage that cannot be
    // written); StoreProblem::None once they have. Reads give the values set meanwhile, and the
    // store writes them when it can.
    static engine::StoreProblem SaveProblem();
    // Tries storage again now for what it refused, briefly enough for a frame; returns whether
    // everything is saved.
    static bool RetrySave();

    static constexpr int STAR_CHEST_MAX = 1000;
    static constexpr int LEVEL_CHEST_PERIOD = 5;
};
