// Behaviour every preference store shares, run against each store.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/SqliteStore.h"
#include "support/TempDirectory.h"

namespace {

using engine::KeyValueStore;
using engine::PrefValue;

// Supplies the store for one typed run of the suite. Each maker offers the same two calls, Open
// and Reopen, so the tests need not know which store they hold.
struct MemoryStoreMaker {
    std::unique_ptr<KeyValueStore> Open() { return std::make_unique<engine::MemoryStore>(); }
    // A memory store has nothing to reopen: the same object stands for the next run.
    void Reopen(std::unique_ptr<KeyValueStore>&) {}
};

// Keeps one directory for the whole test, so that a reopened store finds the file the earlier one
// wrote.
struct SqliteStoreMaker {
    test::TempDirectory directory;

    std::unique_ptr<KeyValueStore> Open() {
        std::unique_ptr<KeyValueStore> store = engine::SqliteStore::Open(directory.File("prefs.sqlite3"));
        // Open can fall back to a memory store, which would pass many of these tests without
        // touching a database.
        EXPECT_NE(dynamic_cast<engine::SqliteStore*>(store.get()), nullptr);
        return store;
    }
    void Reopen(std::unique_ptr<KeyValueStore>& store) {
        // Closes the first connection before the file is opened again; assigning the new store
        // directly would have both open at once.
        store.reset();
        store = Open();
    }
};

// Runs each test once per maker. The tests reach the members through "this->" because the base
// class depends on the template parameter.
template <typename Maker>
class KeyValueStoreTest : public ::testing::Test {
protected:
    Maker maker_;
    // Declared after maker_, so it is opened from a finished maker and closed before the maker's
    // directory goes away.
    std::unique_ptr<KeyValueStore> store_ = maker_.Open();
};

using Makers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;

// Gives the typed runs readable names in place of a bare index.
class MakerNames {
public:
    template <typename T>
    static std::string GetName(int) {
        return std::is_same_v<T, MemoryStoreMaker> ? "MemoryStore" : "SqliteStore";
    }
};

TYPED_TEST_SUITE(KeyValueStoreTest, Makers, MakerNames);

TYPED_TEST(KeyValueStoreTest, MissingKeyIsEmpty) {
    EXPECT_FALSE(this->store_->Get("missing").has_value());
    EXPECT_TRUE(this->store_->All().empty());
}

TYPED_TEST(KeyValueStoreTest, KeepsEachTypeAsWritten) {
    // The values are chosen to lose something if converted on the way: 0.1f has no exact binary
    // form, 3.0f could come back as an integer, "17" as a number, and the text with a NUL could
    // end after "a". That text is given its length of 3, since the constructor would otherwise
    // stop at the NUL too.
    const std::pair<std::string, PrefValue> entries[] = {
        {"int", std::int32_t{42}},
        {"int.min", std::numeric_limits<std::int32_t>::min()},
        {"int.max", std::numeric_limits<std::int32_t>::max()},
        {"float", 0.1f},
        {"float.whole", 3.0f},
        {"float.tiny", std::numeric_limits<float>::denorm_min()},
        {"float.infinite", -std::numeric_limits<float>::infinity()},
        {"text", std::string("h\xc3\xa9llo, w\xc3\xb6rld")},
        {"text.empty", std::string()},
        {"text.nul", std::string("a\0b", 3)},
        {"text.digits", std::string("17")},
    };
    for (const auto& [key, value] : entries) this->store_->Set(key, value);
    // The first pass reads from the store that wrote the values, the second from a reopened one.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [key, value] : entries) {
            std::optional<PrefValue> stored = this->store_->Get(key);
            ASSERT_TRUE(stored.has_value()) << key;
            // Comparing the index first shows whether a failure is a wrong type or only a wrong
            // value.
            EXPECT_EQ(stored->index(), value.index()) << key;
            EXPECT_EQ(*stored, value) << key;
        }
        this->maker_.Reopen(this->store_);
    }
}

// Setting a key again replaces the type along with the value, and the final count of 1 shows that
// no second row is left for the old type.
TYPED_TEST(KeyValueStoreTest, OverwriteReplacesValueAndType) {
    this->store_->Set("k", std::int32_t{1});
    EXPECT_EQ(this->store_->Get("k"), PrefValue(std::int32_t{1}));
    this->store_->Set("k", 2.5f);
    EXPECT_EQ(this->store_->Get("k"), PrefValue(2.5f));
    this->store_->Set("k", std::string("three"));
    EXPECT_EQ(this->store_->Get("k"), PrefValue(std::string("three")));
    this->store_->Set("k", std::int32_t{4});
    EXPECT_EQ(this->store_->Get("k"), PrefValue(std::int32_t{4}));
    this->maker_.Reopen(this->store_);
    EXPECT_EQ(this->store_->Get("k"), PrefValue(std::int32_t{4}));
    EXPECT_EQ(this->store_->All().size(), 1u);
}

TYPED_TEST(KeyValueStoreTest, DeleteRemovesOnlyThatKey) {
    this->store_->Set("a", std::int32_t{1});
    this->store_->Set("b", std::int32_t{2});
    this->store_->Delete("a");
    // Deleting an unknown key is allowed and changes nothing.
    this->store_->Delete("never-set");
    EXPECT_FALSE(this->store_->Get("a").has_value());
    EXPECT_EQ(this->store_->Get("b"), PrefValue(std::int32_t{2}));
    this->maker_.Reopen(this->store_);
    EXPECT_FALSE(this->store_->Get("a").has_value());
    EXPECT_EQ(this->store_->Get("b"), PrefValue(std::int32_t{2}));
}

TYPED_TEST(KeyValueStoreTest, DeleteAllEmptiesTheStore) {
    this->store_->Set("a", std::int32_t{1});
    this->store_->Set("b", std::string("x"));
    this->store_->DeleteAll();
    EXPECT_TRUE(this->store_->All().empty());
    EXPECT_FALSE(this->store_->Get("a").has_value());
    // The emptiness must last through a reopen, and the store must still take new values
    // afterwards.
    this->maker_.Reopen(this->store_);
    EXPECT_TRUE(this->store_->All().empty());
    this->store_->Set("c", 1.0f);
    EXPECT_EQ(this->store_->Get("c"), PrefValue(1.0f));
}

TYPED_TEST(KeyValueStoreTest, AllIsOrderedByKey) {
    for (const char* key : {"b", "a", "B", "aa", "\xc3\xa9", "_", "10", "9"}) {
        this->store_->Set(key, std::string(key));
    }
    // The order is by bytes, not by number or language: "10" comes before "9" because "1" is less
    // than "9", uppercase precedes "_" and lowercase, and the accented letter comes last because
    // its first byte, 0xC3, counts as unsigned.
    const std::vector<std::string> expected = {"10", "9", "B", "_", "a", "aa", "b", "\xc3\xa9"};
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : this->store_->All()) {
            keys.push_back(key);
            EXPECT_EQ(value, PrefValue(key));
        }
        EXPECT_EQ(keys, expected);
        this->maker_.Reopen(this->store_);
    }
}

TYPED_TEST(KeyValueStoreTest, ReadAfterWriteSeesNewValue) {
    for (std::int32_t i = 0; i < 50; ++i) {
        this->store_->Set("counter", i);
        // A read directly after a write must not return an older value, whether or not the store
        // has been reopened.
        ASSERT_EQ(this->store_->Get("counter"), PrefValue(i));
    }
    this->store_->Set("counter", std::int32_t{49});
    this->maker_.Reopen(this->store_);
    EXPECT_EQ(this->store_->Get("counter"), PrefValue(std::int32_t{49}));
}

TYPED_TEST(KeyValueStoreTest, KeysAndValuesAreDataNotCode) {
    // Quotes, semicolons and a comment marker would end the statement early if keys or values were
    // pasted into the SQL text. The untouched "other" entry shows that no such text was run.
    const std::string key = "x'); DROP TABLE prefs; --";
    const std::string value = "\"; DELETE FROM prefs; '";
    this->store_->Set("other", std::int32_t{7});
    this->store_->Set(key, value);
    this->maker_.Reopen(this->store_);
    EXPECT_EQ(this->store_->Get(key), PrefValue(value));
    EXPECT_EQ(this->store_->Get("other"), PrefValue(std::int32_t{7}));
}

}  // namespace
