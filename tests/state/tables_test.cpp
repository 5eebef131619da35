/*
 * Feeds small hand-made tables to the data libraries and checks the rows they pick and the errors
 * they raise. Most tables are assigned directly as cells; the tower table goes through the
 * resources as text, the way its constructor reads it. Failures are compared by message, since
 * that names the table, row or column at fault.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "state/minigame_tables.h"
#include "state/state_game.h"

namespace quib {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Matches a callable that throws a runtime_error with these words anywhere in its message; another
// kind of exception fails.
auto failsWith(const char* words) {
    return ThrowsMessage<std::runtime_error>(HasSubstr(words));
}

TEST(MyDataLib, FindsTheFirstRowOfAnIdAndNamesWhatIsWrong) {
    MyDataLib table;
    table.assign("data/t", cells({"7 first -3", "7 second 1", "8 short", "9 word x"}));
    EXPECT_EQ(table.getS(7, 1), "first");
    EXPECT_EQ(table.get(7, 2), -3);
    // Row 8 lacks column 2 but other rows have it, so the text lookup gives nothing. Column 3 is
    // in no row, and asking for it throws.
    EXPECT_EQ(table.getS(8, 2), std::nullopt);
    EXPECT_EQ(table.getS(1, 2), std::nullopt);
    EXPECT_THAT([&] { table.get(1, 2); }, failsWith("data/t has no row 1"));
    EXPECT_THAT([&] { table.getS(7, 3); }, failsWith("data/t has no column 3"));
    EXPECT_THAT([&] { table.get(8, 2); }, failsWith("data/t: row 8 has no integer in column 2"));
    EXPECT_THAT([&] { table.get(9, 2); }, failsWith("data/t: row 9 has no integer in column 2"));
}

TEST(MyDataLib, NoSearchGetsPastARowWithoutAnId) {
    MyDataLib table;
    table.assign("data/t", cells({"1 a", "oops b", "3 c"}));
    EXPECT_EQ(table.getS(1, 1), "a");
    // Rows are searched in order and counted from 0: id 1 is found before the bad row, while the
    // search for 3 stops at "oops".
    EXPECT_THAT([&] { table.getS(3, 1); }, failsWith("row number 1"));
}

TEST(ItemDataLib, OnlyEquipmentHasAbilities) {
    StateGame game;
    ItemDataLib& items = game.gd().lib_item;
    // Row 3 differs from row 2 only in its ninth cell, row 4 only in its seventh, and either
    // change removes the abilities. Row 2 lists 4 with 20 and again with 30; the first one counts.
    items.assign("items",
                 cells({"2 a b c d - 0 1 2 0 0 0 1 10 0 4 20 0 4 30 0", "3 a b c d - 0 1 0 0 0 0 1 10 0 4 20 0 4 30 0",
                        "4 a b c d - 1 1 2 0 0 0 1 10 0 4 20 0 4 30 0"}));
    EXPECT_EQ(items.getAbilityPer(2, ItemDataLib::Ability::GUARD), 20);
    EXPECT_EQ(items.getAbilityPer(2, ItemDataLib::Ability::TOALL), 0);
    EXPECT_EQ(items.getAbilityPer(3, ItemDataLib::Ability::GUARD), 0);
    EXPECT_EQ(items.getAbilityPer(4, ItemDataLib::Ability::GUARD), 0);

    // In these cases the result is the smaller of the two arguments.
    EXPECT_EQ(ItemDataLib::makeSPValue(4000, 0), 0);
    EXPECT_EQ(ItemDataLib::makeSPValue(4000, 3), 3);
    EXPECT_EQ(ItemDataLib::makeSPValue(1, 3), 1);
}

TEST(MiniBattleDataLib, DrawsTheFloorsMonstersAndBonusOnesMoreRarely) {
    StateGame game;
    std::string rows;
    const std::array<int, 4> monsters[] = {
        // id, floor, bonus, boss
        {1, 20, 0, 1},  {11, 14, 0, 0}, {12, 15, 0, 0}, {13, 24, 0, 0},
        {14, 25, 0, 0}, {45, 5, 1, 0},  {46, 15, 3, 0}, {47, 16, 2, 0},
    };
    for (const auto& [id, floor, bonus, boss] : monsters) {
        rows += fmt::format("{}\ta\tb\t-\t{}\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t{}\t{}\t0\n", id, floor, bonus, boss);
    }
    world().resources.addText("tower", rows);
    const MiniBattleDataLib tower("tower");

    SeededRandom random(1);
    std::map<int, int> drawn;
    // The draws equal the sum of the four expected shares, so each share is also the expected
    // count. Floor 15 admits ordinary monsters of floors 15 to 24, here 12 and 13, and bonus ones
    // from their own floor on, so 47 is still out. Boss 1 is left out although its floor 20 fits.
    for (int i = 0; i < 26'500; ++i) ++drawn[tower.getMonsterID(15, random)];
    EXPECT_EQ(drawn.size(), 4u);
    for (const auto& [id, share] : {std::pair{12, 10'000}, {13, 10'000}, {45, 4000}, {46, 2500}}) {
        EXPECT_NEAR(drawn[id], share, 250) << id;
    }
    EXPECT_THAT([&] { tower.getMonsterID(1, random); }, failsWith("no monster for floor 1"));
}

TEST(MiniDungeonDungeonDataLib, AFloorReadsTheRowOfItsBlock) {
    // Floors round up to the next ten, so 11 reads row 20. Those below 1 use row 10, and 101 gives
    // 0.
    for (const auto& [floor, row] : {std::pair{-5, 10}, {1, 10}, {10, 10}, {11, 20}, {100, 100}, {101, 0}}) {
        EXPECT_EQ(MiniDungeonDungeonDataLib::fToID(floor), row) << floor;
    }
}

}  // namespace
}  // namespace quib
