/*
 * Keeps the player's progress, balances, settings and one-time flags as separate entries in the
 * preference store. A table of keys gives each entry its name, kind and default; small helpers
 * turn a key into a store call, and most getters and setters are one call to a helper. Values are
 * not cached here, so a getter goes to the store each time. Chest claims and session starts also
 * report their new count once it is stored.
 */
#include "game/data/GameData.h"

#include <algorithm>
#include <array>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/StoredCounter.h"
#include "game/services/GameEventLog.h"
#include "game/services/TrackingManager.h"

namespace {

using Key = GameData::ProfileKey;
using Kind = GameData::ValueKind;

// A key holds the stored name, the kind, the number read when nothing is stored, and the text
// default. Existing saves are filed under these names, so renaming one makes its value read as the
// default again. A new key must also go into PROFILE_KEYS to appear in ProfileToJson.
constexpr Key LEVEL{"level", Kind::Int, 0, ""};
constexpr Key START_INDEX{"startIndex", Kind::Int, 0, ""};
constexpr Key DIAMOND{"diamond", Kind::Int, 0, ""};
constexpr Key HINT{"hint", Kind::Int, 5, ""};
constexpr Key FREEZE{"freeze", Kind::Int, 5, ""};
constexpr Key MAGNET{"magnet", Kind::Int, 3, ""};
constexpr Key TIME_BOOSTER{"timeBooster", Kind::Int, 3, ""};
constexpr Key SOUND{"sound", Kind::Bool, 1, ""};
constexpr Key VIBRATE{"vibrate", Kind::Bool, 1, ""};
constexpr Key MUSIC{"music", Kind::Bool, 0, ""};
constexpr Key GAME_DATA{"gameData", Kind::Text, 0, ""};
constexpr Key LEVEL_CHEST_REWARD{"LevelChestReward", Kind::Int, 1, ""};
constexpr Key CLAIM_LEVEL_CHEST_TIME{"ClaimLevelChestTime", Kind::Int, 0, ""};
constexpr Key STAR_CHEST_PROGRESS{"StarChestProgress", Kind::Int, 0, ""};
constexpr Key CLAIM_STAR_CHEST_TIME{"ClaimStarChestTime", Kind::Int, 0, ""};
constexpr Key STAR_MULTIPLE_COUNT{"StarMultipleCount", Kind::Int, 3, ""};
constexpr Key HINT_BOOSTER_ANIM{"HintBoosterAnim", Kind::Bool, 0, ""};
constexpr Key FREEZE_BOOSTER_ANIM{"FreezeBoosterAnim", Kind::Bool, 0, ""};
constexpr Key USED_HINT{"usedHint", Kind::Bool, 0, ""};
constexpr Key USED_FREEZE{"usedFreeze", Kind::Bool, 0, ""};
constexpr Key SESSION{"session", Kind::Int, 0, ""};
constexpr Key IS_LOGIN_LB{"isLoginLB", Kind::Bool, 0, ""};
constexpr Key SPEND_CREDITS{"spendCredits", Kind::Int, 0, ""};
constexpr Key DID_TRACK_FACEBOOK_SPEND_CREDITS{"DidTrackFacebookSpendCredits", Kind::Bool, 0, ""};
constexpr Key REMOVE_ADS{"RemoveAds", Kind::Bool, 0, ""};

// The order here is the order of the entries in the exported profile.
constexpr std::array PROFILE_KEYS{
    LEVEL,          START_INDEX,        DIAMOND,         HINT,         FREEZE,
    MAGNET,         TIME_BOOSTER,       SOUND,           VIBRATE,      MUSIC,
    GAME_DATA,      LEVEL_CHEST_REWARD, CLAIM_LEVEL_CHEST_TIME,        STAR_CHEST_PROGRESS,
    CLAIM_STAR_CHEST_TIME,              STAR_MULTIPLE_COUNT,           HINT_BOOSTER_ANIM,
    FREEZE_BOOSTER_ANIM,                USED_HINT,       USED_FREEZE,  SESSION,
    IS_LOGIN_LB,    SPEND_CREDITS,      DID_TRACK_FACEBOOK_SPEND_CREDITS,            REMOVE_ADS,
};

// Claim counts that send an analytics milestone.
constexpr std::array LEVEL_CHEST_MILESTONES{2, 4, 6, 8, 10};
constexpr std::array STAR_CHEST_MILESTONES{4, 8, 12, 16, 20};

std::int32_t ReadInt(const Key& key) { return engine::PlayerPrefs::GetInt(std::string(key.name), key.defaultValue); }

void WriteInt(const Key& key, std::int32_t value) { engine::PlayerPrefs::SetInt(std::string(key.name), value); }

// For counters that callers do arithmetic with.
std::int32_t ReadWithin(const Key& key, std::int32_t low, std::int32_t high) {
    // The range applies to the value handed out; AddInt works from the raw stored number instead.
    return StoredCounter::Clamp(key.name, ReadInt(key), low, high);
}

// Exactly 1 counts as true, so a stray 2 reads as false.
bool ReadBool(const Key& key) { return ReadInt(key) == 1; }

void WriteBool(const Key& key, bool value) { WriteInt(key, value ? 1 : 0); }

std::string ReadText(const Key& key) {
    return engine::PlayerPrefs::GetString(std::string(key.name), std::string(key.defaultText));
}

// Saturates instead of wrapping, so a huge grant never turns into a negative balance.
std::int32_t SaturatingAdd(std::int32_t value, std::int32_t amount) {
    constexpr std::int64_t LOW = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t HIGH = std::numeric_limits<std::int32_t>::max();
    // Widening the first operand makes the sum 64-bit, so 2147483647 + 1 gives 2147483648 and is
    // cut back to 2147483647 instead of overflowing.
    return static_cast<std::int32_t>(std::clamp(std::int64_t{value} + amount, LOW, HIGH));
}

// A negative amount subtracts, with no floor at zero: 3 plus -5 stores -2.
void AddInt(const Key& key, std::int32_t amount) { WriteInt(key, SaturatingAdd(ReadInt(key), amount)); }

// Adds one claim and returns the new count.
std::int32_t CountClaim(const Key& key) {
    const std::int32_t count = SaturatingAdd(ReadInt(key), 1);
    WriteInt(key, count);
    return count;
}

template <std::size_t N>
void TrackMilestone(const std::array<int, N>& milestones, std::int32_t count, const char* eventPrefix) {
    // Counts must match exactly, not just pass a threshold: the fourth level chest sends
    // ua_claim_level_chest_4, the fifth sends nothing. CountClaim steps by one, so no milestone is
    // jumped over.
    if (std::find(milestones.begin(), milestones.end(), count) == milestones.end()) return;
    VUzizuzezo::TrackingManager::I()->TrackEvent(eventPrefix + std::to_string(count));
}

}  // namespace

std::span<const GameData::ProfileKey> GameData::ProfileKeys() { return PROFILE_KEYS; }

nlohmann::ordered_json GameData::ProfileToJson() {
    // The ordered variant keeps insertion order; the plain json type would sort the entries by
    // name.
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    for (const Key& key : PROFILE_KEYS) {
        const std::string name(key.name);
        switch (key.kind) {
            // Booleans show the stored integer, so a stray value other than 1 or 0 is visible.
            case Kind::Int:
            case Kind::Bool: profile[name] = ReadInt(key); break;
            case Kind::Text: profile[name] = ReadText(key); break;
        }
    }
    return profile;
}

// The stored level counts from zero; OnClaimLevelChest adds 1 to get the display level.
int GameData::GetCurrentLevel() { return ReadWithin(LEVEL, 0, StoredCounter::LEVEL_MAX); }
void GameData::IncreaseLevel() { AddInt(LEVEL, 1); }
void GameData::SetCurrentLevel(int level) { WriteInt(LEVEL, level); }

int GameData::GetCurrentStartIndex() { return ReadWithin(START_INDEX, 0, StoredCounter::START_INDEX_MAX); }
void GameData::IncreaseStartIndex(int amount) { AddInt(START_INDEX, amount); }

int GameData::GetGem() { return ReadInt(DIAMOND); }
void GameData::IncreaseGem(int amount, const std::string& spendOnItem) {
    // Kept for callers that name what the coins went on; the profile does not record it.
    (void)spendOnItem;
    AddInt(DIAMOND, amount);
}

int GameData::GetHint() { return ReadInt(HINT); }
void GameData::IncreaseHint(int amount) { AddInt(HINT, amount); }
int GameData::GetFreeze() { return ReadInt(FREEZE); }
void GameData::IncreaseFreeze(int amount) { AddInt(FREEZE, amount); }
int GameData::GetMagnet() { return ReadInt(MAGNET); }
void GameData::IncreaseMagnet(int amout) { AddInt(MAGNET, amout); }
void GameData::SetMagnet(int amout) { WriteInt(MAGNET, amout); }
int GameData::GetTimeBooster() { return ReadInt(TIME_BOOSTER); }
void GameData::IncreaseTimeBooster(int amount) { AddInt(TIME_BOOSTER, amount); }
void GameData::SetTimeBooster(int amount) { WriteInt(TIME_BOOSTER, amount); }

bool GameData::GetIsSound() { return ReadBool(SOUND); }
// The argument is stored as it comes and GetIsSound returns it, so true means sound on, whatever
// the parameter's name suggests.
void GameData::SetIsSound(bool isMute) { WriteBool(SOUND, isMute); }
bool GameData::GetIsVibrate() { return ReadBool(VIBRATE); }
void GameData::SetIsViBrate(bool isVibrate) { WriteBool(VIBRATE, isVibrate); }
bool GameData::GetIsMusic() { return ReadBool(MUSIC); }
void GameData::SetIsMusic(bool enable) { WriteBool(MUSIC, enable); }

// Saving an empty text therefore counts as having no saved game.
bool GameData::HasSaveGame() { return !ReadText(GAME_DATA).empty(); }
std::string GameData::GetGameData() { return ReadText(GAME_DATA); }
void GameData::SaveGame(const std::string& gameData) {
    engine::PlayerPrefs::SetString(std::string(GAME_DATA.name), gameData);
}
// Removes the entry rather than blanking it, so later reads fall back to the key's default.
void GameData::ClearSaveGame() { engine::PlayerPrefs::DeleteKey(std::string(GAME_DATA.name)); }

int GameData::GetLevelChestRewardNext() {
    // The upper bound is the formula of OnClaimLevelChest at the highest level, the largest value
    // a claim can store. The lower bound, 1, stands for the first chest and is also the key's
    // default.
    return ReadWithin(LEVEL_CHEST_REWARD, 1, (StoredCounter::LEVEL_MAX + 1) / LEVEL_CHEST_PERIOD + 1);
}

void GameData::OnClaimLevelChest() {
    // The next chest is due at the next multiple of the period above the display level.
    const std::int64_t displayLevel = std::int64_t{GetCurrentLevel()} + 1;
    // Integer division drops the remainder: with a period of 10, for example, display levels 10 to
    // 19 all store 2, so the next chest is due at 20. The result depends on the level alone, so
    // chests passed without a claim are not saved up.
    WriteInt(LEVEL_CHEST_REWARD, static_cast<std::int32_t>(displayLevel / LEVEL_CHEST_PERIOD + 1));
    TrackMilestone(LEVEL_CHEST_MILESTONES, CountClaim(CLAIM_LEVEL_CHEST_TIME), "ua_claim_level_chest_");
}

int GameData::GetStarChestProgress() { return ReadWithin(STAR_CHEST_PROGRESS, 0, STAR_CHEST_MAX); }

void GameData::IncreaseStarChestProgress(int amount) {
    // Progress beyond STAR_CHEST_MAX is dropped, not carried over to the next chest. Just the top
    // is limited here; GetStarChestProgress applies the lower limit on reading.
    WriteInt(STAR_CHEST_PROGRESS, std::min(SaturatingAdd(ReadInt(STAR_CHEST_PROGRESS), amount), STAR_CHEST_MAX));
}

void GameData::ResetStarChestProgress() {
    WriteInt(STAR_CHEST_PROGRESS, 0);
    // Emptying the progress counts as claiming the chest, so a call for another purpose would also
    // advance the milestones.
    TrackMilestone(STAR_CHEST_MILESTONES, CountClaim(CLAIM_STAR_CHEST_TIME), "ua_claim_star_chest_");
}

int GameData::GetStarMultipleCount() { return ReadInt(STAR_MULTIPLE_COUNT); }
void GameData::IncreaseStarMultipleCount(int amount) { AddInt(STAR_MULTIPLE_COUNT, amount); }
// Goes back to the key's starting stock of 3, not to zero.
void GameData::ResetStarMultipleCount() { WriteInt(STAR_MULTIPLE_COUNT, STAR_MULTIPLE_COUNT.defaultValue); }

// Compares with 0 instead of using ReadBool, so any nonzero stored value counts as already shown.
bool GameData::ShouldShowHintBoosterAnim() { return ReadInt(HINT_BOOSTER_ANIM) == 0; }
void GameData::ShowHintBoosterAnim() { WriteBool(HINT_BOOSTER_ANIM, true); }
bool GameData::ShouldShowFreezeBoosterAnim() { return ReadInt(FREEZE_BOOSTER_ANIM) == 0; }
void GameData::ShowFreezeBoosterAnim() { WriteBool(FREEZE_BOOSTER_ANIM, true); }

bool GameData::UsedToUseHint() { return ReadBool(USED_HINT); }
void GameData::SaveUsedToUsedHint() { WriteBool(USED_HINT, true); }
bool GameData::UsedToUseFreeze() { return ReadBool(USED_FREEZE); }
void GameData::SaveUsedTouseFreeze() { WriteBool(USED_FREEZE, true); }

int GameData::GetSessions() { return ReadInt(SESSION); }

void GameData::IncreaseSession() {
    // Held in a local so that the number stored and the number logged are the same; the first
    // session of a fresh profile logs 1.
    const std::int32_t sessions = SaturatingAdd(ReadInt(SESSION), 1);
    WriteInt(SESSION, sessions);
    GameEventLog::LogSession(sessions);
}

bool GameData::IsLoginedLB() { return ReadBool(IS_LOGIN_LB); }
void GameData::LoginLB() { WriteBool(IS_LOGIN_LB, true); }
void GameData::NotLoginLB() { WriteBool(IS_LOGIN_LB, false); }

int GameData::GetSpendCredits() { return ReadInt(SPEND_CREDITS); }
void GameData::SetSpendCredits(int value) { WriteInt(SPEND_CREDITS, value); }
void GameData::AddSpendCredits(int amount) { AddInt(SPEND_CREDITS, amount); }
bool GameData::DidTrackFacebookSpendCredits() { return ReadBool(DID_TRACK_FACEBOOK_SPEND_CREDITS); }
void GameData::SetTrackFacebookSpendCredits() { WriteBool(DID_TRACK_FACEBOOK_SPEND_CREDITS, true); }

bool GameData::IsRemoveAds() { return ReadBool(REMOVE_ADS); }
void GameData::OnRemoveAds() { WriteBool(REMOVE_ADS, true); }
void GameData::DeleteRemoveAds() { WriteBool(REMOVE_ADS, false); }

// The setters return nothing, so a caller asks here whether the store has trouble keeping the
// values.
engine::StoreProblem GameData::SaveProblem() { return engine::PlayerPrefs::Store().Health().problem; }
bool GameData::RetrySave() { return engine::PlayerPrefs::Store().RetryWrites(); }
