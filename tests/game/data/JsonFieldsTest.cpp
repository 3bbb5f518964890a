// Typed reads of stored JSON fields: the value when it has the field's type and fits, else the
// fallback with a warning naming the context and the field; never an exception.
#include "game/data/JsonFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LogCapture.h"

namespace {

using Json = JsonFields::Json;

// Drives the typed field readers with small JSON documents and watches both the value returned and
// the warnings logged. A case pairs a piece of raw JSON with whether it should be accepted, and
// CheckCases wraps it in an object, reads it as T and compares. The remaining tests cover ranges,
// missing fields, lists and documents that are not objects.
struct Case {
    const char* stored;
    bool read;
};

// Reads field "f" of {"f": stored} and checks the value (or the fallback) and the warning.
template <typename T>
void CheckCases(const std::vector<Case>& cases, T fallback, const std::vector<T>& values) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // cases and values run in parallel by index. Entries of values for rejected rows are never
        // looked at, but must stay in place to keep later rows aligned.
        const Case& c = cases[i];
        SCOPED_TRACE(c.stored);
        test::LogCapture log;
        // The text is pasted in unquoted, so 7 is a number and only "\"7\"" becomes a string.
        const Json object = Json::parse(std::string(R"({"f":)") + c.stored + "}");
        T value = fallback;
        EXPECT_NO_THROW(value = JsonFields::Read(object, "f", fallback, "test record"));
        EXPECT_EQ(value, c.read ? values[i] : fallback);
        const std::vector<std::string> warnings = log.Lines(engine::LogLevel::Warning);
        if (c.read) {
            EXPECT_TRUE(warnings.empty());
            continue;
        }
        // Stops this check when the count is wrong, since warnings[0] below needs an entry to
        // exist.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("test record"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("\"f\""), std::string::npos) << warnings[0];
    }
}

TEST(JsonFieldsTest, WholeNumbersReadOnlyWhenTheyFitAnInt) {
    // 3.0 counts as whole and reads as 3, while 2.5 is turned away, not rounded. The numbers
    // 2147483648 and -2147483649 lie one past either end of a 32-bit int.
    const std::vector<Case> cases{
        {"7", true},          {"-2147483648", true}, {"2147483647", true}, {"3.0", true},
        {"2147483648", false}, {"-2147483649", false}, {"18446744073709551615", false},
        {"1e300", false},     {"2.5", false},        {"\"7\"", false},     {"true", false},
        {"null", false},      {"[7]", false},        {"{}", false},
    };
    CheckCases<int>(cases, -1, {7, -2147483648, 2147483647, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST(JsonFieldsTest, NumbersReadAsFloatOnlyWhenFinite) {
    // 3e38 still fits below the largest float, about 3.4e38; 1e39 is a valid double but would
    // become infinite as a float.
    const std::vector<Case> cases{
        {"2.5", true}, {"-12", true}, {"3e38", true}, {"1e39", false}, {"-1e300", false}, {"\"2.5\"", false},
        {"false", false},
    };
    CheckCases<float>(cases, 0.25f, {2.5f, -12.0f, 3e38f, 0, 0, 0, 0});
}

TEST(JsonFieldsTest, BooleansAndTextsReadOnlyAsThemselves) {
    // An accepted false equals the fallback here, so only the absence of a warning tells it from a
    // rejected value.
    CheckCases<bool>({{"true", true}, {"false", true}, {"1", false}, {"\"true\"", false}, {"null", false}}, false,
                     {true, false, false, false, false});
    CheckCases<std::string>({{"\"ab\"", true}, {"12", false}, {"[\"ab\"]", false}}, std::string("none"),
                            {"ab", "", ""});
}

TEST(JsonFieldsTest, AMissingFieldReadsTheFallbackQuietly) {
    test::LogCapture log;
    EXPECT_EQ(JsonFields::Read(Json::parse(R"({"g":1})"), "f", 9, "test record"), 9);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST(JsonFieldsTest, ARangeTurnsAwayNumbersOutsideIt) {
    test::LogCapture log;
    const Json object = Json::parse(R"({"count":-3,"time":700.5,"kind":4})");
    // Out of range means the fallback, not the nearest limit: a time of 700.5 reads as 0, not 600.
    // Both limits belong to the range, so a kind of 4 is accepted and only two warnings are
    // logged.
    EXPECT_EQ(JsonFields::Read(object, "count", 0, "test record", 0, 100), 0);
    EXPECT_FLOAT_EQ(JsonFields::Read(object, "time", 0.0f, "test record", 0.0f, 600.0f), 0.0f);
    EXPECT_EQ(JsonFields::Read(object, "kind", 0, "test record", 0, 4), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST(JsonFieldsTest, ReadingFromSomethingOtherThanAnObjectGivesFallbacks) {
    for (const char* text : {"[1,2]", "3", "\"text\"", "null"}) {
        SCOPED_TRACE(text);
        const Json document = Json::parse(text);
        EXPECT_EQ(JsonFields::Read(document, "f", 5, "test record"), 5);
        EXPECT_TRUE(JsonFields::ReadArray(document, "f", "test record").empty());
    }
}

TEST(JsonFieldsTest, AListReadsAsItselfAndAnythingElseAsAnEmptyListWithAWarning) {
    test::LogCapture log;
    const Json object = Json::parse(R"({"list":[1,2],"notList":{"a":1},"text":"[1]"})");
    EXPECT_EQ(JsonFields::ReadArray(object, "list", "test record").size(), 2u);
    EXPECT_TRUE(JsonFields::ReadArray(object, "missing", "test record").empty());
    // Checked between the two halves: a real list and a missing one are both quiet, so the two
    // warnings counted below belong to the fields of the wrong type.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(JsonFields::ReadArray(object, "notList", "test record").empty());
    EXPECT_TRUE(JsonFields::ReadArray(object, "text", "test record").empty());
    const std::vector<std::string> warnings = log.Lines(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"notList\""), std::string::npos) << warnings[0];
}

}  // namespace
