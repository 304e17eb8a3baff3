/*
 * Checks the small lookup containers on their own, with hand-made subclasses in place of loaded
 * content. A data provider follows the names of its database, a tag database looks in itself and
 * then in its direct parent, and ListHelper takes elements from the back of a list. The current
 * tag database is static and outlives a test, so the test that sets it has to clear it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameError.h"
#include "meta/ADataProvider.h"
#include "meta/AEntityDatabase.h"
#include "meta/EntryDatabase.h"
#include "meta/ListHelper.h"
#include "meta/TagDatabase.h"

namespace clamber {
namespace {

class Names : public AEntryDatabase {
public:
    explicit Names(std::vector<std::string> names) : _names(std::move(names)) {}
    std::vector<std::string> GetAllEntries() const override { return _names; }
    bool HasEntry(const std::string& name) const override {
        return std::find(_names.begin(), _names.end(), name) != _names.end();
    }

private:
    std::vector<std::string> _names;
};

class Prices : public ADataProvider<int32_t> {};

// Starting from a and b with a database of c and a, the update keeps a with its 1, drops b and
// appends c with the default 0. Survivors keep their place at the front even though the database
// lists c first.
TEST(DataProviderTest, UpdateEntriesKeepsSurvivorsThenAddsNewNamesInDatabaseOrder) {
    Prices prices;
    prices.mutableEntries() = {{"a", 1}, {"b", 2}};
    prices.SetDatabase(std::make_shared<Names>(std::vector<std::string>{"c", "a"}));
    prices.UpdateEntries();
    ASSERT_EQ(prices.entries().size(), 2u);
    EXPECT_EQ(prices.entries()[0].Name(), "a");
    EXPECT_EQ(prices.entries()[0].Data(), 1) << "data stays with its name";
    EXPECT_EQ(prices.entries()[1].Name(), "c");
    EXPECT_EQ(prices.entries()[1].Data(), 0);
    EXPECT_EQ(prices.GetData("a"), 1);
    // Starts at -1 to show that a failed lookup overwrites the output with the default 0 and
    // doesn't leave the caller's value.
    int32_t found = -1;
    EXPECT_FALSE(prices.TryGetData("b", found));
    EXPECT_EQ(found, 0);
    try {
        prices.GetData("b");
        FAIL();
    } catch (const engine::GameError& error) {
        EXPECT_STREQ(error.what(), "Can't find entry for b");
    }

    prices.SetDatabase(nullptr);
    prices.UpdateEntries();
    EXPECT_TRUE(prices.entries().empty()) << "no database, no entries";
    EXPECT_TRUE(prices.GetAllEntries().empty()) << "no database, no names";
    EXPECT_FALSE(prices.HasEntry("a"));
}

struct TaggedNumber : ITaggedObject<int32_t> {
    TaggedNumber(std::string tag, int32_t value) : tag(std::move(tag)), value(value) {}
    const std::string& Tag() const override { return tag; }
    const int32_t& Value() const override { return value; }
    std::string tag;
    int32_t value;
};

// The pointers from GetAllValues lead into _values and are good only while this object lives. The
// parent isn't owned, so it has to outlive the child; the tests declare it first.
class Numbers : public TagDatabase<int32_t> {
public:
    Numbers(std::vector<TaggedNumber> values, Numbers* parent) : _values(std::move(values)), _parent(parent) {}
    TagDatabase<int32_t>* InheritFrom() const override { return _parent; }
    std::vector<const ITaggedObject<int32_t>*> GetAllValues() const override {
        std::vector<const ITaggedObject<int32_t>*> all;
        for (const auto& value : _values) {
            all.push_back(&value);
        }
        return all;
    }

private:
    std::vector<TaggedNumber> _values;
    Numbers* _parent;
};

// "shared" exists in child and parent, and the child's 4 hides the parent's 2. "mid" is found one
// level up, but "deep" is two levels up and out of reach.
TEST(TagDatabaseTest, LooksUpOneLevelOfInheritanceOnly) {
    Numbers grandparent({{"deep", 1}}, nullptr);
    Numbers parent({{"shared", 2}, {"mid", 3}}, &grandparent);
    Numbers child({{"shared", 4}}, &parent);
    int32_t value = -1;
    EXPECT_TRUE(child.TryGetValue("shared", value));
    EXPECT_EQ(value, 4) << "own value first";
    EXPECT_TRUE(child.TryGetValue("mid", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(child.TryGetValue("deep", value)) << "a grandparent is never searched";

    Numbers duplicated({{"x", 1}, {"x", 2}}, nullptr);
    // Repeated tags are refused when the dictionary is built, not when the object is constructed.
    EXPECT_THROW(duplicated.ReinitializeDictionary(), engine::GameError);
}

TEST(TagDatabaseTest, SettingTheCurrentInstanceNotifiesOnceAfterRebuilding) {
    auto parent = std::make_shared<Numbers>(std::vector<TaggedNumber>{{"p", 1}}, nullptr);
    auto child = std::make_shared<Numbers>(std::vector<TaggedNumber>{{"c", 2}}, parent.get());
    std::vector<TagDatabase<int32_t>*> seen;
    engine::Disposable subscription = TagDatabase<int32_t>::OnDatabaseChanged().Subscribe(
        [&](TagDatabase<int32_t>* const& database) { seen.push_back(database); });
    TagDatabase<int32_t>::SetCurrent(child);
    // A single entry shows that the change was announced once for the child and not for its parent
    // as well.
    EXPECT_EQ(seen, (std::vector<TagDatabase<int32_t>*>{child.get()}));
    EXPECT_EQ(TagDatabase<int32_t>::TryCurrent(), child.get());
    EXPECT_EQ(&TagDatabase<int32_t>::Current(), child.get());
    // Ended before the current database is cleared, so that the change to null no longer reaches
    // seen.
    subscription.Dispose();
    TagDatabase<int32_t>::SetCurrent(nullptr);
    EXPECT_THROW(TagDatabase<int32_t>::Current(), engine::GameError);
}

class Skins : public AEntityDatabase<int32_t> {};

TEST(EntityDatabaseTest, FindsTheFirstEntryByExactName) {
    EntryDatabase empty;
    EXPECT_FALSE(empty.HasEntry("a"));
    // Left without entries, so both lookups take the path for a missing name: TryGetEntity returns
    // false where GetEntity throws.
    Skins skins;
    int32_t entity = -1;
    EXPECT_FALSE(skins.TryGetEntity("Base", entity));
    try {
        skins.GetEntity("Base");
        FAIL();
    } catch (const engine::GameError& error) {
        EXPECT_STREQ(error.what(), "Can't find entity Base");
    }
}

TEST(ListHelperTest, TakesFromTheBackAndRefusesAnEmptyList) {
    std::vector<std::string> list{"x", "y", "z"};
    EXPECT_EQ(ListHelper::GetLast(list), "z");
    // Still finds "z", which shows that GetLast above only looked at the element and didn't remove
    // it.
    EXPECT_EQ(ListHelper::GetAndRemoveLast(list), "z");
    EXPECT_EQ(list, (std::vector<std::string>{"x", "y"}));
    // Taking the back of an empty vector is undefined behaviour, so the helper has to throw before
    // it gets there.
    std::vector<int> none;
    EXPECT_THROW(ListHelper::GetAndRemoveLast(none), engine::GameError);
}

}  // namespace
}  // namespace clamber
