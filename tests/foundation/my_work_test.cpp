/*
 * Exercises the MyWork helpers with fixed inputs and exact answers, from table loading and text
 * cutting to ciphered preferences, files on disk and random mazes. Tests that need resources, a
 * clock or stored data build their own Driver first and work inside its world, so a string
 * resource, a moved clock or a saved entry belongs to one test. The text, number and maze tests
 * need no Driver and call the helpers directly. Refused input shows up in two ways, as a
 * std::runtime_error or as an empty result.
 */
#include "foundation/my_work.h"

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "support/driver.h"

namespace quib {
namespace {

using testing::ElementsAre;

TEST(Tables, TheLastRowSetsTheWidthAndCommentsAndShortLinesAreSkipped) {
    Driver stage;
    Resources& resources = stage.world().resources;
    // The last row has three cells, so the table is three wide and the first row loses "c" and
    // "d". A cell that is present but empty comes back as "", while one the row lacks comes back
    // as nullopt.
    resources.addText("t", "//id\tname\r\n1\ta\tb\tc\td\r\n\t2\t勇者さま \t\t\na\tb\nあ\tい\n9\thttp://x\n3\t\t z \n");
    EXPECT_EQ(MyWork::loadRTextData("t", "\t"),
              (MyWork::Table{{"1", "a", "b"}, {"2", "勇者さま", std::nullopt}, {"3", "", "z"}}));

    std::string tall;
    // Counting from 0 through 500 gives 501 rows, and the hundred commas below give 101 cells in
    // one row. Both sizes are refused.
    for (int row = 0; row <= 500; ++row) tall += "1,2,3\n";
    resources.addText("tall", tall);
    resources.addText("wide", std::string(100, ','));
    EXPECT_THROW(MyWork::loadRTextData("tall"), std::runtime_error);
    EXPECT_THROW(MyWork::loadRTextData("wide"), std::runtime_error);
}

TEST(Texts, AreMeasuredAndCutInUnitsButNeverThroughACharacter) {
    EXPECT_EQ(MyWork::lengthB("aｱ¥ア\x7f😀"), 11);
    // Each kana takes two units, so a limit of 5 holds two of them (4 units) and the third would
    // make 6.
    EXPECT_EQ(MyWork::strCut("あいう", 5), "あい");
    EXPECT_EQ(MyWork::strCut("a😀", 4), "a");
    // A length that divides evenly leaves an empty last piece. In the next case the emoji
    // straddles the cut, so it stays whole in the piece where it starts and the following piece
    // gets only "cd".
    EXPECT_THAT(MyWork::splitNum("abcdef", 3), ElementsAre("abc", "def", ""));
    EXPECT_THAT(MyWork::splitNum("ab😀cde", 3), ElementsAre("ab😀", "cd", "e"));
    // Words are never broken and each carries its leading space: " a bc" fills the 5 exactly. A
    // word over the limit gets a piece of its own, which leaves an empty piece before it.
    EXPECT_THAT(MyWork::splitNumEnglish("enormous a bc def", 5), ElementsAre("", " enormous", " a bc", " def"));
    EXPECT_THAT(MyWork::split("a; ;;b", ";x"), ElementsAre("a", "", "", "b"));
    // The same blanks as in the split above, yet only one empty piece survives here instead of
    // two.
    EXPECT_THAT(MyWork::split2("a<> <><>b", "<>"), ElementsAre("a", "", "b"));
    // The sign counts towards the padded width, giving "00-7", and a number already wider than
    // asked stays "1234". The plus joins strings.
    EXPECT_EQ(MyWork::zero(-7, 4) + MyWork::zero(1234, 3), "00-71234");
    EXPECT_EQ(MyWork::parseInt(" +12 "), 12);
    // The last text is INT_MAX + 1, which must be refused rather than wrapped.
    for (const char* text : {"", "+-1", "1.5", "2147483648"}) EXPECT_FALSE(MyWork::parseInt(text)) << text;
}

TEST(Numbers, CountersStepByPowersOfTenAndSortsAreStable) {
    // The step is the largest power of ten that fits in the gap, with the gap's sign: 5000 - 1234
    // = 3766 gives 1000. The last case has a gap too large for an int.
    const std::array<int, 3> steps[]{{5000, 1234, 1000}, {1234, 5000, -1000}, {10, 9, 1},
                                     {10, 0, 10},        {3, 3, 0},           {INT_MAX, INT_MIN, 1'000'000'000}};
    for (const auto& [target, shown, step] : steps) EXPECT_EQ(MyWork::numUp(target, shown), step);
    EXPECT_THAT(MyWork::sortBig({1, 2, 3}, {5, 9, 5}), ElementsAre(2, 1, 3));
    // Equal keys keep their input order, and the fourth value, which has no key, stays last. More
    // keys than values is an error.
    EXPECT_THAT(MyWork::sortSmall({1, 2, 3, 4}, {9, 5, 5}), ElementsAre(2, 3, 1, 4));
    EXPECT_THROW(MyWork::sortBig({1}, {1, 2}), std::runtime_error);
}

TEST(Dates, GatesOpenOncePerDayOrPerInterval) {
    Driver stage({.now = DateTime({2028, 2, 28, 23, 30})});
    std::string day;
    std::string moment;
    // Empty strings count as never opened. An open gate writes the present into its string, which
    // the later calls compare against.
    EXPECT_TRUE(MyWork::isOverTimeDay(day) && MyWork::isOverTime(moment, 2));
    EXPECT_FALSE(MyWork::isOverTimeDay(day));
    stage.away(3600);
    EXPECT_TRUE(MyWork::isOverTimeDay(day));
    EXPECT_EQ(day, "2028/02/29");
    // Only one of the two hours has passed, although the date has changed since 23:30.
    EXPECT_FALSE(MyWork::isOverTime(moment, 2));
    stage.away(3600);
    EXPECT_TRUE(MyWork::isOverTime(moment, 2));
    EXPECT_EQ(moment, "02/29/2028 01:30:00");

    EXPECT_EQ(MyWork::now().plusSeconds(-1e30).text(), "01/01/0001 00:00:00");
    EXPECT_FALSE(DateTime::parse("02/29/2027 00:00:00"));
}

TEST(Cipher, GivesTheKnownAnswersAndLeavesThePaddingOn) {
    Driver stage;
    const MyWork w;
    const std::pair<std::string, std::string> known[]{
        {"", ""},
        {"abc", "I8HX8PmShgFjjNv9bcMFe/yxKZxGDCj8tjllQiO4rgU="},
        {"0123456789abcdef0123456789abcdef", "+1KY1uIXyvP2LenIjkGNkPHkhoer1UzgYiDrTdeupNQ="},
        {"勇者はオニギリを使った！",
         "RnNsxQc0ngxsR4pXTqri3xZfQiQuaFwCSZQHmjIm6wqNY1mRXJIhOlta0Q/qceQJfe8E2LJlGnkC5pcmbe6kkw=="},
    };
    for (const auto& [plain, secret] : known) {
        w.savePrefAngo("entry", plain);
        EXPECT_EQ(MyWork::loadPref("entry"), secret);
        // Decryption keeps the zero bytes that filled the last 32-byte block: "abc" returns with
        // 29 of them. The unsigned negation gives the right remainder because 32 divides the
        // wrap-around range.
        EXPECT_EQ(w.loadPrefAngo("entry"), plain + std::string(-plain.size() % 32, '\0'));
    }
    for (const char* damaged : {"YWJj", "not base64!!", "====", "A=AA"}) {
        EXPECT_THROW(MyWork::hukugo(damaged, w.getSetAngoKey(), w.getSetAngoIV()), std::runtime_error) << damaged;
    }
    // The arguments are hashed as one joined text, so this is the well-known SHA-256 of "abc".
    EXPECT_EQ(MyWork::hash("ab", "c"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Files, AStringHasItsLengthInFrontAndALyingLengthIsRefused) {
    Driver stage;
    const std::string path = MyWork::getDPathCache("new/folder/file");
    MyWork::saveD(path, std::string(300, 'y'));
    // The second string is shorter than the first, so bytes left over from the old file would show
    // up in the comparison.
    MyWork::saveD(path, std::string(200, 'x'));
    std::string bytes;
    std::getline(std::ifstream(path), bytes);
    // The length is stored seven bits at a time, lowest first, with the high bit set while more
    // follow: 200 is 0x48 plus 1 * 128, so 0xc8 then 0x01.
    EXPECT_EQ(bytes, "\xc8\x01" + std::string(200, 'x'));
    EXPECT_EQ(MyWork::loadD(path), std::string(200, 'x'));

    // In turn: no length, 5 promised but 3 present, a length of 2147483647, and a length whose
    // bytes never end.
    for (const char* damaged : {"", "\x05xyz", "\xff\xff\xff\xff\x07xyz", "\x80\x80\x80\x80\x80\x80"}) {
        std::ofstream(path) << damaged;
        EXPECT_THROW(MyWork::loadD(path), std::runtime_error);
    }
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
    Driver stage;
    const std::string path = MyWork::getDPathCache("file");
    MyWork::saveText(path, "古い");
    // Every write to /dev/full fails for lack of space. Because saveText writes to the .tmp name
    // first, the failure strikes before the real file is touched.
    std::filesystem::create_symlink("/dev/full", path + ".tmp");
    EXPECT_THROW(MyWork::saveText(path, "new"), std::runtime_error);
    EXPECT_EQ(MyWork::loadText(path), "古い");
    EXPECT_FALSE(MyWork::loadText(stage.dataDir()));
}

/// Floods the floor from a cell, turning it to wall.
void flood(MyWork::Grid& grid, int x, int y) {
    // The cell becomes wall before the recursion, so no cell is expanded twice and the flood ends.
    // The checked at() throws when a step leaves the grid.
    if (std::exchange(grid.at(x).at(y), 0) == 0) return;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) flood(grid, x + dx, y + dy);
}

TEST(Maze, IsWalledInAndAllOfItsFloorIsConnected) {
    for (int seed = 0; seed < 50; ++seed) {
        SeededRandom random(seed);
        MyWork::Grid maze = MyWork::makeMeroJagged(11 + seed % 8 * 2, 11, random);
        int inner_walls = 0;
        // Grids are indexed by x first. Subtracting 2 removes the top and bottom border cells of
        // each column, leaving the walls inside.
        for (std::size_t x = 1; x + 1 < maze.size(); ++x) inner_walls += std::ranges::count(maze[x], 0) - 2;
        EXPECT_GT(inner_walls, 15);
        EXPECT_EQ(maze[maze.size() - 2][9], 1);

        flood(maze, 1, 1);  // Throws at a gap in the border.
        // Floor that the flood could not reach from (1, 1) would still be 1 here.
        EXPECT_THAT(maze, testing::Each(testing::Each(0))) << "seed " << seed;
    }
}

}  // namespace
}  // namespace quib
