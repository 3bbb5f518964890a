/*
 * Runs one preference command against the current engine's store and gives its exit code.
 * RunPrefsTool first makes sure the store is the SQLite one, then matches the command word
 * together with its exact argument count, so a wrong count falls through to the usage text and
 * code 2. Typed values go in through ParseValue and come out through TextOf, and both edits end in
 * Committed, which makes the flush decide between 0 and 1.
 */
#include "app/tools/PrefsTool.h"

#include <charconv>
#include <cstdint>
#include <ostream>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/SqliteStore.h"

namespace brimvale {
namespace {

constexpr const char* USAGE = "usage: brimvale tool prefs list | get KEY | set KEY VALUE | delete KEY\n";

// What is neither int nor float counts as a string here and in TextOf, so another alternative in
// PrefValue needs a branch in both.
std::string TypeOf(const engine::PrefValue& value) {
    if (std::holds_alternative<std::int32_t>(value)) return "int";
    if (std::holds_alternative<float>(value)) return "float";
    return "string";
}

std::string TextOf(const engine::PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        char buffer[32] = {};
        // Gives the shortest text that reads back as the same float (0.1f prints as 0.1). It
        // writes no terminating zero, so the length comes from result.ptr.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, *f);
        return std::string(buffer, result.ptr);
    }
    return std::get<std::string>(value);
}

// Integers are stored as integers; anything else, including numbers out of range, as text.
engine::PrefValue ParseValue(const std::string& text) {
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    // The number must fill the whole text: "42" is stored as an int, while "42x", "+5" and
    // "3000000000" stay text. So does "1.5", since set stores no floats.
    if (!text.empty() && ec == std::errc() && ptr == end) return number;
    return text;
}

// An edit is done once the database holds it: one the database refused would vanish with
// this process.
int Committed(engine::KeyValueStore& store, const std::string& what, std::ostream& err) {
    if (store.Flush()) return 0;
    err << "cannot " << what << ": " << store.Health().message << '\n';
    return 1;
}

}  // namespace

// Only the command word counts, so `set KEY` without a value is still a write here.
bool PrefsToolWrites(const std::vector<std::string>& args) {
    return !args.empty() && (args[0] == "set" || args[0] == "delete");
}

int RunPrefsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    engine::KeyValueStore& store = engine::Engine::Current().Prefs();
    // Without the database a listing would show nothing of the player's and an edit would
    // vanish with this process.
    if (!dynamic_cast<engine::SqliteStore*>(&store)) {
        const std::string& why = store.Health().message;
        err << "the preference database could not be opened" << (why.empty() ? "" : ": " + why) << '\n';
        return 1;
    }
    const std::string command = args.empty() ? "" : args[0];
    if (command == "list" && args.size() == 1) {
        for (const auto& [key, value] : store.All()) out << key << '\t' << TypeOf(value) << '\t' << TextOf(value) << '\n';
        return 0;
    }
    if (command == "get" && args.size() == 2) {
        auto value = store.Get(args[1]);
        if (!value) {
            err << "no preference named " << args[1] << '\n';
            return 1;
        }
        out << TextOf(*value) << '\n';
        return 0;
    }
    if (command == "set" && args.size() == 3) {
        store.Set(args[1], ParseValue(args[2]));
        return Committed(store, "store " + args[1], err);
    }
    if (command == "delete" && args.size() == 2) {
        store.Delete(args[1]);
        return Committed(store, "delete " + args[1], err);
    }
    err << USAGE;
    return 2;
}

}  // namespace brimvale
