/*
 * Keeps a table of text cells and finds its rows by the integer id in their first column. Loading
 * does the work once: it parses the cells as integers and maps ids to row numbers, and the getters
 * then just look things up. Access by id resolves to a row number first and then shares the checks
 * of access by row.
 */
#include "state/my_data_lib.h"

#include "engine/error.h"

namespace quib {

void MyDataLib::assign(std::string path, MyWork::Table rows) {
    *this = MyDataLib();
    path_ = std::move(path);
    data = std::move(rows);
    const int width = columnCount();
    for (int row = 0; row < rowCount(); ++row) {
        // With all rows at one width, getSindex can check a column against columnCount alone.
        // Cells added here are absent ones.
        data[row].resize(width);
        auto& numbers = numbers_.emplace_back();
        for (const Cell& cell : data[row]) numbers.push_back(cell ? MyWork::parseInt(*cell) : std::nullopt);

        // Rows after the first one without an id still get their numbers, but are no longer
        // indexed by id.
        if (broken_row_) continue;
        if (numbers.empty() || !numbers.front()) {
            broken_row_ = row;
        } else if (rows_by_id_.emplace(*numbers.front(), row).second) {
            // A repeated id is not inserted again, so the first row with it wins and ids_ lists it
            // once, in table order.
            ids_.push_back(*numbers.front());
        }
    }
}

// An unknown id gives a shared absent cell, where get and text fail instead.
const MyDataLib::Cell& MyDataLib::getS(int id, Column column) const {
    static const Cell absent;
    const auto row = findRow(id);
    return row ? getSindex(*row, column) : absent;
}

int MyDataLib::get(int id, Column column) const {
    return getIndex(rowOf(id), column);
}

const std::string& MyDataLib::text(int id, Column column) const {
    const Cell& cell = getSindex(rowOf(id), column);
    if (!cell) fail("{}: row {} stops short of column {}", path_, id, column.index);
    return *cell;
}

const MyDataLib::Cell& MyDataLib::getSindex(int row, Column column) const {
    if (row < 0 || row >= rowCount()) fail("{} has no row number {}", path_, row);
    if (column.index < 0 || column.index >= columnCount()) fail("{} has no column {}", path_, column.index);
    return data[row][column.index];
}

int MyDataLib::getIndex(int row, Column column) const {
    // getSindex has to come first, because its range checks also guard the access to numbers_.
    if (!getSindex(row, column) || !numbers_[row][column.index]) {
        fail("{}: row {} has no integer in column {}", path_, data[row].front().value_or(""), column.index);
    }
    return *numbers_[row][column.index];
}

std::optional<int> MyDataLib::findRow(int id) const {
    if (const auto found = rows_by_id_.find(id); found != rows_by_id_.end()) return found->second;
    // The error waits until a lookup misses. If row 3 is broken, ids from rows 0 to 2 still work,
    // but another id fails even through getS, since it may stand in the part that was not indexed.
    if (broken_row_) fail("{}: row number {} does not start with an id", path_, *broken_row_);
    return std::nullopt;
}

int MyDataLib::rowOf(int id) const {
    const auto row = findRow(id);
    if (!row) fail("{} has no row {}", path_, id);
    return *row;
}

}  // namespace quib
