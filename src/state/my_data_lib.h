#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/my_work.h"
#include "foundation/phrase.h"

namespace quib {

/// A read-only table whose rows are found by the integer in their first column. Of two rows with one id, the first
/// counts. Errors name the resource, the row and the column.
class MyDataLib {
public:
    /// A column, by its number or by its name in a table's `Para`.
    struct Column {
        constexpr Column(int index) : index(index) {}
        template <class Para>
        requires std::is_enum_v<Para>
        constexpr Column(Para para) : index(static_cast<int>(para)) {}

        int index;
    };
    using Cell = std::optional<std::string>;

    MyDataLib() = default;
    explicit MyDataLib(const std::string& path) { load(path); }

    /// Loads a tab-separated resource.
    void loadT(const std::string& path) { assign(path, MyWork::loadRTextData(path, "\t")); }
    /// Loads one that is separated by semicolons.
    void load(const std::string& path) { assign(path, MyWork::loadRTextData(path, ";")); }
    /// Takes rows that are cut into cells already; `path` names them in errors.
    void assign(std::string path, MyWork::Table rows);

    /// Nothing when no row has the id, or the row stops short of the column.
    const Cell& getS(int id, Column column) const;
    /// An error unless the cell is there and is an integer.
    int get(int id, Column column) const;
    /// The same as a value of an enumeration: `lib.as<QuestDataLib::Type>(id, Para::TYPE)`.
    template <class Value>
    Value as(int id, Column column) const {
        return static_cast<Value>(get(id, column));
    }
    /// An error unless the cell is there.
    const std::string& text(int id, Column column) const;
    Phrase phrase(int id, Column japanese, Column english) const { return {text(id, japanese), text(id, english)}; }

    /// By row number instead of id.
    const Cell& getSindex(int row, Column column) const;
    int getIndex(int row, Column column) const;

    bool has(int id) const { return rows_by_id_.contains(id); }
    /// Each id once, in the order of the file.
    const std::vector<int>& ids() const { return ids_; }
    int rowCount() const { return static_cast<int>(data.size()); }
    int columnCount() const { return data.empty() ? 0 : static_cast<int>(data.front().size()); }
    const std::string& path() const { return path_; }

private:
    std::optional<int> findRow(int id) const;
    int rowOf(int id) const;

    std::string path_;
    MyWork::Table data;
    /// The cells that are integers, parsed once.
    std::vector<std::vector<std::optional<int>>> numbers_;
    std::vector<int> ids_;
    std::unordered_map<int, int> rows_by_id_;
    /// The first row without an id. No search gets past it.
    std::optional<int> broken_row_;
};

/// A table whose second and third columns name the row in Japanese and in English.
class NamedDataLib : public MyDataLib {
public:
    Phrase name(int id) const { return phrase(id, 1, 2); }

protected:
    explicit NamedDataLib(const std::string& path) { loadT(path); }
};

}  // namespace quib
