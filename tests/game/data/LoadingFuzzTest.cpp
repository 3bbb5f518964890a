// Loading what a damaged or edited device may hold: random and mutated records of the save-data
// files, in-level saves and profile values. Loading them must never throw or crash (the
// sanitizer build checks the arithmetic on the way), what is restored must fit its level, and
// the load must not rewrite what it could not read. Deterministic: the cases come from a fixed
// seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdsManager.h"
#include "game/data/GameData.h"
#include "game/data/PreBoosterChoice.h"
#include "game/data/SaveGameManager.h"
#include "game/data/SaveLoadManager.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayAreaRig.h"
#include "game/gameplay/SavedLevelLimits.h"
#include "game/levels/LevelManager.h"
#include "game/levels/NewPackController.h"
#include "game/meta/PiggyBankController.h"
#include "game/meta/SpecialOfferController.h"
#include "game/scenes/CubeKinds.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SettableValues.h"
#include "game/screens/StateShop.h"
#include "game/screens/StateTimeUp.h"
#include "support/TempDirectory.h"

namespace {

using Json = nlohmann::ordered_json;
using playarea::PlayAreaRig;
using Store = std::vector<std::pair<std::string, engine::PrefValue>>;
using VUzizuzezo::SaveGameManager;

constexpr std::uint32_t SEED = 0x5eed2026;
constexpr int RECORD_CASES = 1500;
constexpr int LEVEL_SAVE_CASES = 1200;
constexpr int PROFILE_CASES = 300;
constexpr int SCENE_CASES = 16;
// Levels the in-level saves are made for.
constexpr int HIGHEST_LEVEL = 40;
constexpr int SMALL_SAVE_TRIPLES = 8;

constexpr int INT_HIGH = std::numeric_limits<int>::max();
constexpr int INT_LOW = std::numeric_limits<int>::min();

// Texts holding bytes that are not UTF-8 (a damaged record inside a container) are written with
// replacement characters, as they would have been read.
std::string Dump(const Json& document) { return document.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Random values, weighted towards the ones that break things: the limits of the C++ types,
// numbers no field can hold, texts where numbers belong, and containers where values belong.
class Fuzzer {
public:
    explicit Fuzzer(std::uint32_t seed) : random_(seed) {}

    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(random_() % 10001) / 10000.0f;
    }
    template <typename List>
    const auto& Pick(const List& list) {
        return list[static_cast<std::size_t>(Below(static_cast<int>(list.size())))];
    }

    int Int() {
        static constexpr std::array EDGES{0, 1, -1, 2, 3, 5, 47, 48, 60, 600, 1000, 999'999, 1'000'000,
                                          INT_HIGH, INT_HIGH - 1, INT_LOW, INT_LOW + 1};
        if (Chance(30)) return static_cast<int>(random_());
        return Pick(EDGES);
    }

    Json Number() {
        switch (Below(5)) {
            case 0: return Int();
            case 1: return std::numeric_limits<std::int64_t>::min();
            case 2: return std::numeric_limits<std::uint64_t>::max();
            case 3: {
                static constexpr std::array FLOATS{1e7, 1e300, -1e300, 1e39, -1e39, 2.5, -0.5, 3.0, 1e-300, 359.9, 3e38};
                return Pick(FLOATS);
            }
            default: return Between(-1000.0f, 1000.0f);
        }
    }

    std::string Text() {
        static const std::array<std::string, 8> TEXTS{"", "7", "true", "null", "[1]", "{}", "\xc3\xa9t\xc3\xa9",
                                                       "RemoveAds"};
        return Pick(TEXTS);
    }

    // Any JSON value; containers nest up to `depth`.
    Json Value(int depth = 2) {
        switch (Below(depth > 0 ? 7 : 5)) {
            case 0: return nullptr;
            case 1: return Chance(50);
            case 2:
            case 3: return Number();
            case 4: return Text();
            case 5: {
                Json list = Json::array();
                for (int i = Below(4); i > 0; --i) list.push_back(Value(depth - 1));
                return list;
            }
            default: {
                Json object = Json::object();
                for (int i = Below(4); i > 0; --i) object[Text() + std::to_string(i)] = Value(depth - 1);
                return object;
            }
        }
    }

    // Changes one thing somewhere in `value`: a member or entry replaced, dropped, added or
    // copied many times over, or the value itself replaced.
    void Mutate(Json& value) {
        if (value.is_object() && !value.empty() && Chance(85)) {
            auto member = std::next(value.begin(), Below(static_cast<int>(value.size())));
            switch (Below(4)) {
                case 0: value.erase(member.key()); return;
                case 1: value[Text() + "x"] = Value(); return;
                case 2: member.value() = Value(); return;
                default: Mutate(member.value()); return;
            }
        }
        if (value.is_array() && !value.empty() && Chance(85)) {
            const auto entry = static_cast<std::size_t>(Below(static_cast<int>(value.size())));
            switch (Below(5)) {
                case 0: value.erase(entry); return;
                case 1: value.push_back(Value()); return;
                case 2: value[entry] = Value(); return;
                case 3: {
                    const Json copy = value[entry];
                    for (int i = Chance(10) ? 30'000 : Below(200); i > 0; --i) value.push_back(copy);
                    return;
                }
                default: Mutate(value[entry]); return;
            }
        }
        value = Value();
    }

    // The text of `document` after one to three mutations, sometimes damaged byte by byte.
    std::string Mangled(Json document) {
        for (int i = 1 + Below(3); i > 0; --i) Mutate(document);
        std::string text = Dump(document);
        if (!Chance(15) || text.empty()) return text;
        const auto at = static_cast<std::size_t>(Below(static_cast<int>(text.size())));
        switch (Below(3)) {
            case 0: text.resize(at); break;
            case 1: text[at] = static_cast<char>(random_()); break;
            default: text.insert(at, 1, static_cast<char>(0x80 | Below(64))); break;
        }
        return text;
    }

    // A value for a preference that should hold an integer: mostly integers, sometimes a text
    // or a float.
    engine::PrefValue Pref() {
        if (Chance(75)) return std::int32_t{Int()};
        if (Chance(50)) return Text();
        return Chance(50) ? 1e30f : -2.5f;
    }

private:
    std::mt19937 random_;
};

Store Snapshot() { return engine::PlayerPrefs::Store().All(); }

// The record the save-data loader hands `name` from the file content `text`, or none.
Json RecordIn(const std::string& text, const std::string& name) {
    const Json container = Json::parse(text, nullptr, false);
    if (!container.is_object() || !container.contains("_keys") || !container.contains("_values")) return nullptr;
    const Json& keys = container["_keys"];
    const Json& values = container["_values"];
    if (!keys.is_array() || !values.is_array() || keys.size() != values.size()) return nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == name && values[i].is_string()) return Json::parse(values[i].get<std::string>(), nullptr, false);
    }
    return nullptr;
}

std::map<std::string, engine::PrefValue> ByKey(const Store& store) { return {store.begin(), store.end()}; }

// Keys whose values differ, or exist in only one of the two.
std::vector<std::string> Changed(const Store& before, const Store& after) {
    std::map<std::string, engine::PrefValue> left = ByKey(before);
    const std::map<std::string, engine::PrefValue> right = ByKey(after);
    std::vector<std::string> keys;
    for (const auto& [key, value] : right) {
        const auto found = left.find(key);
        if (found == left.end() || !(found->second == value)) keys.push_back(key);
        if (found != left.end()) left.erase(found);
    }
    for (const auto& entry : left) keys.push_back(entry.first);
    return keys;
}

// A save of `level` as play leaves it: some of its triples left, kinds below the triple count,
// a tray of matched triples, stars and a clock its level can give. Mostly small, so the cases
// stay quick to restore.
Json PlausibleSave(Fuzzer& fuzz, int level) {
    const int levelTriples = LevelManager::GetObjectCountByLevel(level);
    const int triples = 1 + fuzz.Below(fuzz.Chance(10) ? levelTriples : std::min(levelTriples, SMALL_SAVE_TRIPLES));
    const int left = 1 + fuzz.Below(triples);
    const float time = LevelManager::GetTimeByLevel(level);
    Json document = Json::object();
    document["remainTime"] = fuzz.Between(0.0f, time);
    document["maxTime"] = time;
    document["starCount"] = fuzz.Below(triples + 1);
    document["objectCount"] = triples;
    Json objects = Json::array();
    for (int t = 0; t < left; ++t) {
        const int kind = fuzz.Below(triples);
        for (int i = 0; i < GameLogicController::OBJECTS_PER_TRIPLE; ++i) {
            objects.push_back({{"posx", fuzz.Between(-3.0f, 3.0f)}, {"posy", fuzz.Between(0.4f, 3.0f)},
                               {"posz", fuzz.Between(-5.0f, 5.0f)}, {"rotx", fuzz.Between(0.0f, 360.0f)},
                               {"roty", fuzz.Between(0.0f, 360.0f)}, {"rotz", fuzz.Between(0.0f, 360.0f)},
                               {"index", kind}});
        }
    }
    document["dragableObjs"] = std::move(objects);
    Json tray = Json::array();
    for (int t = fuzz.Below(triples - left + 1); t > 0; --t) tray.push_back({{"index", fuzz.Below(triples)}});
    document["collectedObjects"] = std::move(tray);
    return document;
}

// Every key of the profile and of the counters kept beside it.
std::vector<std::string> ProfileKeyNames() {
    std::vector<std::string> names;
    for (const GameData::ProfileKey& key : GameData::ProfileKeys()) names.emplace_back(key.name);
    for (std::string_view key :
         {NewPackController::TOTAL_PACK_KEY, NewPackController::LEVEL_PROGRESS_KEY, NewPackController::NEAREST_LEVEL_KEY}) {
        names.emplace_back(key);
    }
    for (const char* key : {PiggyBankController::PROGRESS, PreBoosterChoice::MAGNET_KEY, PreBoosterChoice::TIME_KEY,
                            SpecialOfferController::refreshTime, StateShop::BEGINNER_KEY, StateTimeUp::VIDEO_COIN_COUNT,
                            StateTimeUp::TIME_UP_COUNT, StateTimeUp::CONTINUE_COUNT}) {
        names.emplace_back(key);
    }
    return names;
}

// Sets about half the profile keys to random values and the in-level save to a plausible, a
// mangled or no save of the level the profile then names; returns the keys it set.
std::vector<std::string> FuzzProfile(Fuzzer& fuzz) {
    std::vector<std::string> set;
    for (const std::string& key : ProfileKeyNames()) {
        if (key == "gameData" || fuzz.Chance(50)) continue;
        const engine::PrefValue value = fuzz.Pref();
        engine::PlayerPrefs::Store().Set(key, value);
        set.push_back(key);
    }
    const int level = GameData::GetCurrentLevel();
    if (level > 0 && fuzz.Chance(60)) {
        const Json save = PlausibleSave(fuzz, std::min(level, HIGHEST_LEVEL));
        GameData::SaveGame(fuzz.Chance(50) ? save.dump() : fuzz.Mangled(save));
    }
    return set;
}

// Keys that what a start and play set off writes whatever they held, as the game always does:
// the booster buttons shown unlocked for the first time, a new period of the special offer.
const std::vector<std::string> WRITTEN_BY_EVENTS{"HintBoosterAnim", "FreezeBoosterAnim",
                                                 SpecialOfferController::refreshTime};

// The keys of `set` the load changed, but for the in-level save, which is dropped by design when
// it cannot be restored, and the keys events write.
std::vector<std::string> Rewritten(const std::vector<std::string>& set, const Store& before, const Store& after) {
    std::vector<std::string> rewritten;
    for (const std::string& key : Changed(before, after)) {
        const bool byEvent = std::find(WRITTEN_BY_EVENTS.begin(), WRITTEN_BY_EVENTS.end(), key) != WRITTEN_BY_EVENTS.end();
        if (key == "gameData" || byEvent) continue;
        if (std::find(set.begin(), set.end(), key) != set.end()) rewritten.push_back(key);
    }
    return rewritten;
}

std::vector<std::string> KeysOf(const Store& store) {
    std::vector<std::string> keys;
    for (const auto& entry : store) keys.push_back(entry.first);
    return keys;
}

std::string Scrambled(const std::string& text, const std::string& key) {
    std::string bytes = text;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    return bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a file of `directory` (under any name: a file that does not load may be set aside)
// still holds exactly `bytes`.
bool Kept(const std::filesystem::path& directory, const std::string& bytes) {
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.is_regular_file() && ReadFile(entry.path()) == bytes) return true;
    }
    return false;
}

class LoadingFuzzTest : public ::testing::Test {
protected:
    test::TempDirectory dir_;
    Fuzzer fuzz_{SEED};
};

// Records of the save-data files, as the level controller's start loads them: every record the
// game registers gets a random or mutated text through the real file.
TEST_F(LoadingFuzzTest, SaveRecordsNeverStopTheLoadNorRewriteWhatTheyCouldNotRead) {
    PlayAreaRig rig(playarea::RigOptions{.dataDirectory = dir_.WithSlash()});
    using VUzizuzezo::Ads::AdsManager;
    const std::string device = rig.Harness().GetEngine().DeviceId();
    const std::filesystem::path file = dir_.Path() / SaveGameManager::MANDATORY_SAVE_NAME;
    for (int i = 0; i < RECORD_CASES; ++i) {
        const Json fair = {{"RemoveAds", fuzz_.Chance(50)}, {"RewardAdsViewed", fuzz_.Below(100)}};
        const std::string record = fuzz_.Chance(10) ? fair.dump() : fuzz_.Mangled(fair);
        const Json container = {{"_keys", {AdsManager::SAVE_NAME}}, {"_values", {record}}};
        const std::string content = fuzz_.Chance(5) ? fuzz_.Mangled(container) : Dump(container);
        const std::string bytes = Scrambled(content, device);
        std::filesystem::remove_all(dir_.Path());
        std::filesystem::create_directory(dir_.Path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        engine::PlayerPrefs::DeleteKey("RemoveAds");
        const Store before = Snapshot();
        SCOPED_TRACE("case " + std::to_string(i) + ": " + content);

        EXPECT_NO_THROW(SaveGameManager::instance().Load());

        EXPECT_TRUE(Kept(dir_.Path(), bytes)) << "the load does not write over the file";
        const std::vector<std::string> changed = Changed(before, Snapshot());
        const Json read = RecordIn(content, AdsManager::SAVE_NAME);
        const bool grantsNoAds = read.is_object() && read.contains("RemoveAds") && read["RemoveAds"] == true;
        EXPECT_TRUE(changed.empty() || (grantsNoAds && changed == std::vector<std::string>{"RemoveAds"}))
            << ::testing::PrintToString(changed);
        EXPECT_GE(AdsManager::I()->Data().RewardAdsViewed, 0);
        if (HasFailure()) break;
    }
}

// In-level saves, stored as the profile holds them and then played: restored when they fit
// their level, else dropped for a new level; either way nothing else in the profile changes.
TEST_F(LoadingFuzzTest, InLevelSavesRestoreOnlyWhatFitsTheirLevel) {
    PlayAreaRig rig;
    int restored = 0;
    for (int i = 0; i < LEVEL_SAVE_CASES; ++i) {
        const int level = 1 + fuzz_.Below(HIGHEST_LEVEL);
        GameData::SetCurrentLevel(level);
        const Json save = PlausibleSave(fuzz_, level);
        const bool fair = fuzz_.Chance(20);
        const std::string text = fair ? save.dump() : fuzz_.Mangled(save);
        GameData::SaveGame(text);
        const Store before = Snapshot();
        SCOPED_TRACE("case " + std::to_string(i) + ", level " + std::to_string(level) + ": " + text.substr(0, 2000));

        EXPECT_NO_THROW({
            SaveLoadManager::Init();
            rig.level->OnPlayClicked();
            rig.Step();
        });

        const bool wasRestored = !rig.selection->IsSpawning();
        if (fair) {
            EXPECT_TRUE(wasRestored) << "a save that play could leave comes back";
        }
        const SavedLevelLimits limits = SavedLevelLimits::ForLevel(level);
        if (wasRestored) {
            ++restored;
            EXPECT_EQ(GameData::GetGameData(), text) << "a restored save stays stored";
            const int mostObjects = GameLogicController::OBJECTS_PER_TRIPLE * limits.triples;
            EXPECT_LE(rig.selection->DragableObjects().size(), static_cast<std::size_t>(mostObjects));
            EXPECT_LE(rig.clock->RemainTime(), limits.longestTime);
        } else {
            EXPECT_FALSE(GameData::HasSaveGame()) << "a save that does not fit is dropped";
        }
        EXPECT_EQ(Rewritten(KeysOf(before), before, Snapshot()), std::vector<std::string>{});
        rig.level->OnGobackHome();
        if (HasFailure()) break;
    }
    EXPECT_GT(restored, LEVEL_SAVE_CASES / 10) << "the cases reach the restore";
}

// Profile values set at random (the limits of an int, texts and floats where integers belong),
// then the level controller's start and play: no throw, no overflow, and no key the load could
// not read is written over.
TEST_F(LoadingFuzzTest, ProfileValuesNeverBreakStartingOrRestoringALevel) {
    for (int i = 0; i < PROFILE_CASES; ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        PlayAreaRig rig;
        const std::vector<std::string> set = FuzzProfile(fuzz_);
        const Store before = Snapshot();
        EXPECT_NO_THROW({
            SaveLoadManager::Init();
            rig.level->OnPlayClicked();
            // Far enough into the spawn, or past a restore's hold, for kinds to be chosen.
            rig.StepSeconds(i % 10 == 0 ? 1.0 : 0.05);
        });
        EXPECT_EQ(Rewritten(set, before, Snapshot()), std::vector<std::string>{});
        if (HasFailure()) break;
    }
}

// The whole game scene over a random profile: its start (the home screen reads level, chests,
// piggy bank and packs) and pressing play.
TEST_F(LoadingFuzzTest, TheGameSceneStartsAndPlaysOverAnyProfile) {
    for (int i = 0; i < SCENE_CASES; ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        engine::HeadlessHarness harness;
        SettableValues::ResetAll();
        engine::Engine& engine = harness.GetEngine();
        cubekinds::AddTo(engine);
        const std::vector<std::string> set = FuzzProfile(fuzz_);
        const Store before = Snapshot();
        EXPECT_NO_THROW({
            GameScene::Register(engine.Scenes());
            engine.Scenes().LoadScene(GameScene::NAME);
            harness.StepSeconds(0.5);
        });
        GameManager* level = engine::FindObjectOfType<GameManager>();
        ASSERT_NE(level, nullptr);
        EXPECT_NO_THROW({
            level->OnPlayClicked();
            harness.StepSeconds(1.0);
        });
        EXPECT_TRUE(level->IsStarted());
        EXPECT_EQ(Rewritten(set, before, Snapshot()), std::vector<std::string>{});
        VUzizuzezo::SaveGameManager::instance().UnregisterAll();
        if (HasFailure()) break;
    }
    SettableValues::ResetAll();
}

}  // namespace
