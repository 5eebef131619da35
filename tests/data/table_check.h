#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/my_data_lib.h"
#include "support/driver.h"

namespace quib {

/// The fixture of every test of the packaged data: a bare world, so that the game's own loaders work.
class Data : public testing::Test {
protected:
    Driver game;
};

/// Expectations about a packaged table. Each failure names the file, the row and the column.
class TableCheck {
public:
    using Column = MyDataLib::Column;

    explicit TableCheck(MyDataLib table);

    const MyDataLib& table() const { return table_; }
    /// From the file's first line.
    const std::vector<std::string>& columnNames() const { return column_names_; }

    /// `rule` goes on from the cell's name: "must be a boss".
    void expect(bool holds, int id, Column column, const std::string& rule) const;
    /// Both ends are included.
    void expectWithin(int id, Column column, int low, int high) const;
    /// The cell is neither empty nor "-".
    void expectText(int id, Column column) const;
    /// The cell is an id of the other table.
    void expectRowOf(int id, Column column, const MyDataLib& other) const;
    /// The picture that the cell leads to is packaged.
    void expectSprite(int id, Column column, const std::string& path) const;
    /// The table has a row for every id from `first` to `last`.
    void expectRows(int first, int last) const;

private:
    MyDataLib table_;
    std::vector<std::string> column_names_;
};

}  // namespace quib
