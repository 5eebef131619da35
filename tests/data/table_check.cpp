/*
 * Turns rules about table cells into test failures that say where the cell is. The constructor
 * takes the column names from the file's first line, and each particular check works out its
 * condition and hands it to expect, which alone reports. The failures are not fatal, so one run
 * lists all the broken cells.
 */
#include "data/table_check.h"

#include <fmt/core.h>

namespace quib {

TableCheck::TableCheck(MyDataLib table) : table_(std::move(table)) {
    const std::string first_line = MyWork::split(MyWork::loadRText(table_.path()), "\n").front();
    // A first line of "//id", a tab and "name" gives the names "id" and "name". Without the
    // slashes the list stays empty and expect calls every column "unnamed".
    if (first_line.starts_with("//")) column_names_ = MyWork::split(first_line.substr(2), "\t");
}

void TableCheck::expect(bool holds, int id, Column column, const std::string& rule) const {
    if (holds) return;
    const std::string name = column.index < std::ssize(column_names_) ? column_names_[column.index] : "unnamed";
    ADD_FAILURE() << fmt::format("assets/{}.txt, row {}, column {} ({}) {}", table_.path(), id, column.index, name,
                                 rule);
}

void TableCheck::expectWithin(int id, Column column, int low, int high) const {
    const int value = table_.get(id, column);
    expect(value >= low && value <= high, id, column, fmt::format("is {}, not from {} to {}", value, low, high));
}

void TableCheck::expectText(int id, Column column) const {
    // A cell without a value counts as empty and so fails.
    const std::string text = table_.getS(id, column).value_or("");
    expect(!text.empty() && text != "-", id, column, "has no text");
}

void TableCheck::expectRowOf(int id, Column column, const MyDataLib& other) const {
    const int target = table_.get(id, column);
    expect(other.has(target), id, column, fmt::format("is {}, which {} has no row for", target, other.path()));
}

void TableCheck::expectSprite(int id, Column column, const std::string& path) const {
    expect(static_cast<bool>(MyWork::loadRSprite(path)), id, column, "leads to the missing picture " + path);
}

void TableCheck::expectRows(int first, int last) const {
    // A missing row has no cell to blame, so column 0 stands for it.
    for (int id = first; id <= last; ++id) expect(table_.has(id), id, 0, "is missing");
}

}  // namespace quib
