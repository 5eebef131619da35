/*
 * Applies the layout rules that every table shares, whatever it is about. The tables come from
 * listing the data folder, so a new file is covered without being named here. One test rereads the
 * raw text line by line, and the other works on the loaded rows.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "data/table_check.h"

namespace quib {
namespace {

// Loads each file under its name without the extension. The check for an empty list matters
// because the tests only loop over the result and would otherwise pass without having looked at
// anything.
std::vector<TableCheck> everyTable() {
    std::vector<TableCheck> tables;
    for (const auto& file : std::filesystem::directory_iterator(world().folders.assets + "/data")) {
        MyDataLib table;
        table.loadT("data/" + file.path().stem().string());
        tables.emplace_back(std::move(table));
    }
    EXPECT_FALSE(tables.empty());
    return tables;
}

/// The loader drops and trims without a word, so this looks at the lines as they are written.
TEST_F(Data, EveryRowIsWholeAndHasAnIdOfItsOwn) {
    for (const TableCheck& check : everyTable()) {
        const std::string& path = check.table().path();
        const auto width = static_cast<int>(check.columnNames().size());
        EXPECT_GT(width, 0) << path << " does not start with a line that names its columns";

        std::set<int> seen;
        for (const std::string& line : MyWork::split(MyWork::loadRText(path), "\n")) {
            if (line.empty() || line.starts_with("//")) continue;
            const auto cells = MyWork::split(line, "\t");
            const auto id = MyWork::parseInt(cells.front());
            // The id is dereferenced from here on, so a row without one ends the whole test, and
            // the tables after it are not looked at.
            ASSERT_TRUE(id) << path << " has a row without an id: " << line;
            check.expect(seen.insert(*id).second, *id, 0, "is used twice");

            const auto count = static_cast<int>(cells.size());
            // Blames the first cell that is wrong, counting from 0: with seven columns, a row of
            // five cells is reported at column 5 and a row of nine at column 7.
            check.expect(count == width, *id, std::min(count, width), count < width ? "is missing" : "is one too many");
            for (int column = 0; column < count; ++column) {
                check.expect(!cells[column].empty(), *id, column, "is empty; write 0 or -");
                check.expect(cells[column].find("//") == std::string::npos, *id, column, "hides its row with //");
            }
        }
    }
}

TEST_F(Data, EveryNameIsInBothLanguages) {
    for (const TableCheck& check : everyTable()) {
        const auto& columns = check.columnNames();
        for (int column = 0; column < std::ssize(columns); ++column) {
            // Columns are found by their heading because their position differs between tables; a
            // table without these headings has nothing to check.
            if (columns[column] != "NAME" && columns[column] != "NAMEEN") continue;
            for (int id : check.table().ids()) check.expectText(id, column);
        }
    }
}

}  // namespace
}  // namespace quib
