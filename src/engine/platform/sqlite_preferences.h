#pragma once

#include <functional>
#include <memory>

#include "engine/date_time.h"
#include "engine/services.h"

namespace quib {

/// The preference store as one SQLite table. A write is whole or absent, even when the process is killed.
///
/// A file that SQLite finds damaged, when it is opened or at any later read or write, is kept under another name with
/// its journals (`KeptFile`), and a fresh one takes its place, holding every entry that could still be read from it.
/// The fresh store names the kept file in `KEPT_FILES` until somebody removes that entry. A file is judged damaged
/// only when all of its bytes could be read: one that cannot be read is an error like any other, and stays as it is.
class SqlitePreferences : public PreferenceStore {
public:
    /// Throws when the file cannot be used or replaced, and then leaves it as it is. `now` names the kept files.
    SqlitePreferences(std::string file, std::function<DateTime()> now);
    ~SqlitePreferences() override;

    std::string get(std::string_view name) override;
    void set(std::string_view name, std::string_view value) override;
    void remove(std::string_view name) override;
    void clear() override;

    class Connection;

private:
    /// Runs the operation, and once more on a fresh store when the file turns out to be damaged.
    template <class Operation>
    auto guarded(Operation operation);
    /// Keeps the damaged file and puts a fresh one in its place.
    void replace(const std::string& damage);
    /// A file beside the store, for `what`: "prefs.db" has "prefs-fresh.db" for the fresh one being drafted.
    std::string beside(std::string_view what) const;
    /// Finishes a replacement that was cut short after the damaged file had left its place, but before the draft,
    /// which is whole by then, had taken it.
    void takeUpDraft();

    std::string file_;
    std::function<DateTime()> now_;
    std::unique_ptr<Connection> db_;
};

}  // namespace quib
