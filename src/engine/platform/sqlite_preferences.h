#pragma once

#include <initializer_list>
#include <memory>

#include "engine/services.h"

struct sqlite3;

namespace quib {

/// The preference store as one SQLite table. A write is whole or absent, even when the process is killed.
class SqlitePreferences : public PreferenceStore {
public:
    /// Throws when the file cannot be used, and leaves it as it is: a `DamagedFile` when it is not a sound database.
    explicit SqlitePreferences(std::string file);

    std::string get(std::string_view name) override;
    void set(std::string_view name, std::string_view value) override;
    void remove(std::string_view name) override;
    void clear() override;

private:
    /// Returns the first cell of the first row, if there is one.
    std::string run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    std::string file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

}  // namespace quib
