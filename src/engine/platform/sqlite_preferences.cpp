#include "engine/platform/sqlite_preferences.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "engine/error.h"

namespace quib {
namespace {

constexpr std::string_view HEADER{"SQLite format 3", 16};

/// The size of a file, 0 when there is none.
std::uintmax_t sizeOf(const std::string& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error == std::errc::no_such_file_or_directory) return 0;
    if (error) fail("{} cannot be read: {}", file, error.message());
    return size;
}

/// Why SQLite must not open the file, or nothing. SQLite takes a file with no pages for a fresh one and empties the
/// journal beside it, so such a file is judged before SQLite opens it.
std::string damageOf(const std::string& file) {
    if (sizeOf(file) == 0) return sizeOf(file + "-wal") == 0 ? "" : "has a journal but no pages";
    std::string start(HEADER.size(), '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(start.data(), static_cast<std::streamsize>(start.size()));
    if (stream.bad() || !stream.is_open()) fail("{} cannot be read", file);
    return stream.gcount() == std::ssize(start) && start == HEADER ? "" : "is not a database";
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::string file) : file_(std::move(file)), db_(nullptr, sqlite3_close) {
    if (const std::string damage = damageOf(file_); !damage.empty()) throw DamagedFile(file_ + " " + damage);
    sqlite3* db = nullptr;
    const int status = sqlite3_open(file_.c_str(), &db);
    db_.reset(db);
    if (status != SQLITE_OK) fail("{}: {}", file_, sqlite3_errstr(status));
    // Closing would otherwise write the journal into a file that turns out to be damaged, and delete the journal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db, "main") == 1) fail("{} cannot be written", file_);
    sqlite3_busy_timeout(db, 1000);

    if (run("PRAGMA quick_check(1)") != "ok") throw DamagedFile(fmt::format("{} is damaged", file_));
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("CREATE TABLE IF NOT EXISTS prefs(name TEXT PRIMARY KEY, value TEXT)");
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

std::string SqlitePreferences::get(std::string_view name) {
    return run("SELECT value FROM prefs WHERE name = ?", {name});
}

void SqlitePreferences::set(std::string_view name, std::string_view value) {
    run("INSERT OR REPLACE INTO prefs(name, value) VALUES(?, ?)", {name, value});
}

void SqlitePreferences::remove(std::string_view name) {
    run("DELETE FROM prefs WHERE name = ?", {name});
}

void SqlitePreferences::clear() {
    run("DELETE FROM prefs");
}

std::string SqlitePreferences::run(const char* sql, std::initializer_list<std::string_view> parameters) {
    const auto expect = [&](bool succeeded) {
        if (succeeded) return;
        const std::string reason = fmt::format("{}: {}", file_, sqlite3_errmsg(db_.get()));
        const int code = sqlite3_errcode(db_.get());
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw DamagedFile(reason);
        throwError(reason);
    };
    sqlite3_stmt* statement = nullptr;
    expect(sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int place = 0;
    for (const std::string_view text : parameters) {
        const char* bytes = text.empty() ? "" : text.data();  // A null pointer would bind NULL.
        expect(sqlite3_bind_text64(statement, ++place, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK);
    }
    const int status = sqlite3_step(statement);
    expect(status == SQLITE_ROW || status == SQLITE_DONE);
    const auto* cell = status == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
    return cell ? std::string(cell, cell + sqlite3_column_bytes(statement, 0)) : std::string();
}

}  // namespace quib
