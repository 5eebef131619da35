/*
 * Writes a MyHash to its text form, reads that text into a second one and asks for the values
 * through the typed getters, then checks which lookups and texts throw.
 */
#include "state/my_hash.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

TEST(MyHash, TypedValuesSurviveTheTextForm) {
    MyHash first;
    first.set("x", 1);
    first.set("x", 2);
    first.setB("flags", {false, true, true});
    first.set("numbers", std::vector{3, -4});
    first.set("words", std::vector<std::string>{" a", "b"});
    first.set("empty", "");
    // Setting x twice keeps both entries in order, and the lookup after reading finds the first,
    // 1.
    EXPECT_EQ(first.getSavesData(), "x;1;x;2;flags;011;numbers;3,-4;words; a,b;empty;");

    MyHash hash;
    hash.set("old", 1);
    hash.setSavesData(first.getSavesData());
    EXPECT_FALSE(hash.isName("old"));
    EXPECT_EQ(hash.get("x"), 1);
    EXPECT_TRUE(hash.getB("x"));
    EXPECT_EQ(hash.getBA("flags"), (std::vector{false, true, true}));
    EXPECT_EQ(hash.gets("numbers"), (std::vector{3, -4}));
    EXPECT_EQ(hash.getsS("words"), (std::vector<std::string>{" a", "b"}));
    EXPECT_EQ(hash.getsS("empty"), std::nullopt);
    EXPECT_EQ(hash.gets("X"), std::nullopt);

    // The text of an empty record clears what was loaded before.
    hash.setSavesData(MyHash().getSavesData());
    EXPECT_FALSE(hash.isName("x"));
}

TEST(MyHash, RefusesWhatItCannotRead) {
    MyHash hash;
    hash.set("empty", "");
    EXPECT_ANY_THROW(hash.get("absent"));
    EXPECT_ANY_THROW(hash.gets("empty"));
    // Three fields leave the name b without a value; entries held before the throw stay.
    EXPECT_ANY_THROW(hash.setSavesData("a;1;b"));
    EXPECT_TRUE(hash.isName("empty"));
}

}  // namespace
}  // namespace quib
