#include "engine/platform/sqlite_preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/error.h"
#include "engine/kept_file.h"

namespace quib {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view HEADER{"SQLite format 3", 16};
constexpr char TABLE[] = "CREATE TABLE IF NOT EXISTS prefs(name TEXT PRIMARY KEY, value TEXT)";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// The size of a file, 0 when there is none.
std::uintmax_t sizeOf(const std::string& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error == std::errc::no_such_file_or_directory) return 0;
    if (error) fail("{} cannot be read: {}", file, error.message());
    return size;
}

/// A file's bytes, or nothing when there is none.
std::string bytesOf(const std::string& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) return {};
    if (descriptor < 0) fail("{} cannot be read: {}", file, std::strerror(errno));
    std::string bytes;
    char buffer[1 << 16];
    ssize_t count = 0;
    while ((count = ::read(descriptor, buffer, sizeof buffer)) > 0) bytes.append(buffer, count);
    const int error = errno;
    ::close(descriptor);
    if (count < 0) fail("{} cannot be read: {}", file, std::strerror(error));
    return bytes;
}

/// Throws a `DamagedFile`, unless the file or its journal cannot even be read: a disk that fails a read would make any
/// file look damaged, and its data may come back with the disk.
[[noreturn]] void judgeDamaged(const std::string& file, const std::string& reason) {
    // Read to the end, or throw.
    bytesOf(file);
    bytesOf(file + "-wal");
    throw DamagedFile(reason);
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

/// Whether the write-ahead journal holds frames that SQLite would pass over without a word. It reads a journal up to
/// the first frame whose checksum fails, as it would at the torn end of a write; frames of the same run that stand
/// after that one are saves that would be lost, and then deleted at the next checkpoint.
bool losesFrames(const std::string& journal) {
    constexpr std::size_t HEAD = 32;
    constexpr std::size_t FRAME_HEAD = 24;
    const std::string bytes = bytesOf(journal);
    if (bytes.size() <= HEAD) return false;
    const std::uint32_t magic = bigEndian(bytes, 0);
    const std::uint32_t page = bigEndian(bytes, 8);
    // SQLite ignores a journal whose head is not whole, and everything in it.
    if ((magic | 1) != 0x377f0683 || page < 512 || page > 65536 || (page & (page - 1)) != 0) return true;
    std::uint32_t sum[2] = {0, 0};
    const auto add = [&](std::size_t from, std::size_t length) {
        for (std::size_t at = from; at < from + length; at += 8) {
            std::uint32_t word[2] = {bigEndian(bytes, at), bigEndian(bytes, at + 4)};
            if ((magic & 1) == 0) {
                for (std::uint32_t& half : word) half = __builtin_bswap32(half);
            }
            sum[0] += word[0] + sum[1];
            sum[1] += word[1] + sum[0];
        }
    };
    const auto matches = [&](std::size_t at) {
        return sum[0] == bigEndian(bytes, at) && sum[1] == bigEndian(bytes, at + 4);
    };
    add(0, 24);
    if (!matches(24)) return true;

    const std::string_view all(bytes);
    const std::string_view salts = all.substr(16, 8);
    const std::size_t frame = FRAME_HEAD + page;
    std::size_t at = HEAD;
    // The frames that SQLite reads: each checksum covers the frame's first 8 bytes and its page, and follows on from
    // the one before.
    for (; at + frame <= all.size(); at += frame) {
        if (all.substr(at + 8, 8) != salts) break;
        add(at, 8);
        add(at + FRAME_HEAD, page);
        if (!matches(at + 16)) break;
    }
    // A frame of an earlier run, which SQLite wrote before its last checkpoint, has other salts.
    for (at += frame; at + frame <= all.size(); at += frame) {
        if (all.substr(at + 8, 8) == salts) return true;
    }
    return false;
}

/// Why SQLite must not open the file, or nothing. SQLite takes a file with no pages for a fresh one and empties the
/// journal beside it, so such a file is judged before SQLite opens it.
std::string damageOf(const std::string& file) {
    const std::string bytes = bytesOf(file);
    if (bytes.empty()) return sizeOf(file + "-wal") == 0 ? "" : "has a journal but no pages";
    if (!bytes.starts_with(HEADER)) return "is not a database";
    return losesFrames(file + "-wal") ? "has a journal that is damaged" : "";
}

/// Removes a SQLite file that nobody has open, with whatever journals it has.
void removeDatabase(const std::string& file) {
    for (const char* end : {"", "-journal", "-wal", "-shm"}) ::unlink((file + end).c_str());
}

}  // namespace

/// One open SQLite file.
class SqlitePreferences::Connection {
public:
    /// Opens the file without judging it.
    explicit Connection(std::string file) : file_(std::move(file)), db_(nullptr, sqlite3_close) {
        sqlite3* db = nullptr;
        const int status = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(db);
        if (status != SQLITE_OK) fail("{}: {}", file_, sqlite3_errstr(status));
        // Closing would otherwise write the journal into a file that turns out to be damaged, and delete the journal.
        keepJournal(true);
    }

    /// Opens a store to use, judging it first.
    static std::unique_ptr<Connection> openStore(const std::string& file) {
        if (const std::string damage = damageOf(file); !damage.empty()) judgeDamaged(file, file + " " + damage);
        auto connection = std::make_unique<Connection>(file);
        sqlite3* db = connection->db_.get();
        if (sqlite3_db_readonly(db, "main") == 1) fail("{} cannot be written", file);
        sqlite3_busy_timeout(db, 1000);
        // Unlike the quick check, this one reads the index against the table: an index that has lost the record's
        // name would otherwise make a saved game look like a first start.
        if (connection->run("PRAGMA integrity_check(1)") != "ok") judgeDamaged(file, file + " is damaged");
        connection->run("PRAGMA journal_mode = WAL");
        connection->run("PRAGMA synchronous = NORMAL");
        connection->run(TABLE);
        connection->keepJournal(false);
        return connection;
    }

    void keepJournal(bool keep) { sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep, nullptr); }

    /// Returns the first cell of the first row, if there is one.
    std::string run(const char* sql, std::initializer_list<std::string_view> parameters = {}) {
        const Statement statement = prepare(sql);
        int place = 0;
        for (const std::string_view text : parameters) {
            const char* bytes = text.empty() ? "" : text.data();  // A null pointer would bind NULL.
            expect(sqlite3_bind_text64(statement.get(), ++place, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
                   SQLITE_OK);
        }
        const int status = sqlite3_step(statement.get());
        expect(status == SQLITE_ROW || status == SQLITE_DONE);
        const auto* cell = status == SQLITE_ROW ? sqlite3_column_text(statement.get(), 0) : nullptr;
        return cell ? std::string(cell, cell + sqlite3_column_bytes(statement.get(), 0)) : std::string();
    }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        expect(sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
        return {statement, sqlite3_finalize};
    }

    /// Every entry that can still be read, each on its own and without the index, which may be what is damaged. Rows
    /// are found from both ends of the table, so that one bad page costs only the rows on it. Sets `lost` to the number
    /// of rows that were found but could not be read. Throws when SQLite fails for another reason than the file's
    /// contents, such as a full disk, since what lies beyond is then unknown.
    std::map<std::string, std::string> entries(int& lost) {
        std::vector<sqlite3_int64> rows;
        for (const char* order : {"ASC", "DESC"}) {
            const std::string sql = fmt::format("SELECT rowid FROM prefs NOT INDEXED ORDER BY rowid {}", order);
            sqlite3_stmt* scan = nullptr;
            if (unreadable(sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &scan, nullptr))) break;
            const Statement owner(scan, sqlite3_finalize);
            const std::size_t ascending = rows.size();
            for (int status; !unreadable(status = sqlite3_step(scan)) && status == SQLITE_ROW;) {
                const sqlite3_int64 row = sqlite3_column_int64(scan, 0);
                if (ascending > 0 && order[0] == 'D' && row <= rows[ascending - 1]) break;
                rows.push_back(row);
            }
        }
        std::ranges::sort(rows);
        std::map<std::string, std::string> found;
        lost = static_cast<int>(rows.size());
        sqlite3_stmt* read = nullptr;
        const char* sql = "SELECT name, value FROM prefs NOT INDEXED WHERE rowid = ?";
        if (unreadable(sqlite3_prepare_v2(db_.get(), sql, -1, &read, nullptr))) return found;
        const Statement owner(read, sqlite3_finalize);
        // A name that a broken index let in twice holds the later value.
        for (const sqlite3_int64 row : rows) {
            sqlite3_reset(read);
            sqlite3_bind_int64(read, 1, row);
            if (unreadable(sqlite3_step(read))) continue;
            const auto* name = sqlite3_column_text(read, 0);
            const auto* value = sqlite3_column_text(read, 1);
            if (!name || !value) continue;
            found[std::string(name, name + sqlite3_column_bytes(read, 0))] =
                std::string(value, value + sqlite3_column_bytes(read, 1));
            --lost;
        }
        return found;
    }

    /// Closes the file, and throws when that fails.
    void close() {
        if (sqlite3_close(db_.get()) != SQLITE_OK) fail("{} cannot be closed: {}", file_, sqlite3_errmsg(db_.get()));
        db_.release();
    }

private:
    /// Whether SQLite's answer says that the file's contents cannot be read there. Throws for a failure of another
    /// kind.
    bool unreadable(int status) {
        switch (status & 0xff) {
            case SQLITE_OK:
            case SQLITE_ROW:
            case SQLITE_DONE: return false;
            case SQLITE_IOERR:
            case SQLITE_FULL:
            case SQLITE_CANTOPEN:
            case SQLITE_NOMEM:
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
            case SQLITE_PERM:
            case SQLITE_READONLY: fail("{} cannot be used: {}", file_, sqlite3_errmsg(db_.get()));
            default: return true;
        }
    }

    void expect(bool succeeded) {
        if (succeeded) return;
        const std::string reason = fmt::format("{}: {}", file_, sqlite3_errmsg(db_.get()));
        const int code = sqlite3_errcode(db_.get());
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) judgeDamaged(file_, reason);
        throwError(reason);
    }

    std::string file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

namespace {

/// Reads what can be read of a kept store, from a copy of it at `copy`, since even a read can change a SQLite file and
/// its journal. Throws when no copy can be made or read, so that nothing is taken for unreadable that may not be.
std::map<std::string, std::string> readKept(const std::string& kept, const std::string& copy) {
    removeDatabase(copy);
    struct Removed {
        const std::string& file;
        ~Removed() { removeDatabase(file); }
    } removed{copy};
    for (const char* end : {"", "-wal"}) {
        if (KeptFile::taken(kept + end)) fs::copy_file(kept + end, copy + end);
    }
    int lost = 0;
    auto found = SqlitePreferences::Connection(copy).entries(lost);
    logLine("What could be read of {}: {} entries, and {} found that could not be read.", kept, found.size(), lost);
    return found;
}

/// Makes a whole store at `file` that holds these entries.
void buildStore(const std::string& file, const std::map<std::string, std::string>& entries) {
    removeDatabase(file);
    SqlitePreferences::Connection fresh(file);
    fresh.run(TABLE);
    fresh.run("BEGIN");
    for (const auto& [name, value] : entries) {
        fresh.run("INSERT OR REPLACE INTO prefs(name, value) VALUES(?, ?)", {name, value});
    }
    fresh.run("COMMIT");
    fresh.close();
}

/// Makes the rename of a file last.
void syncFolder(const std::string& file) {
    const int descriptor = ::open(fs::path(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

template <class Operation>
auto SqlitePreferences::guarded(Operation operation) {
    try {
        if (!db_) db_ = Connection::openStore(file_);
        return operation(*db_);
    } catch (const DamagedFile& damage) {
        replace(damage.what());
    }
    if (!db_) db_ = Connection::openStore(file_);
    return operation(*db_);
}

SqlitePreferences::SqlitePreferences(std::string file, std::function<DateTime()> now)
    : file_(std::move(file)), now_(std::move(now)) {
    takeUpDraft();
    guarded([](Connection&) {});
}

std::string SqlitePreferences::beside(std::string_view what) const {
    const fs::path path(file_);
    return path.parent_path() / fmt::format("{}-{}{}", path.stem().string(), what, path.extension().string());
}

void SqlitePreferences::takeUpDraft() {
    const std::string draft = beside("fresh");
    if (KeptFile::taken(file_) || !fs::is_regular_file(fs::symlink_status(draft)) ||
        KeptFile::taken(draft + "-journal"))
        return;
    if (sizeOf(draft) == 0 || !damageOf(draft).empty()) return;
    // Journals of the damaged file that did not leave with it, and are kept under the other name too.
    for (const char* end : {"-wal", "-shm"}) {
        struct stat status {};
        if (::lstat((file_ + end).c_str(), &status) != 0) continue;
        if (status.st_nlink < 2 || ::unlink((file_ + end).c_str()) != 0) return;
    }
    if (std::rename(draft.c_str(), file_.c_str()) != 0) {
        fail("{} cannot take the place of {}: {}", draft, file_, std::strerror(errno));
    }
    syncFolder(file_);
    logLine("{} takes the place of {}, which the last start had kept but not yet replaced.", draft, file_);
}

SqlitePreferences::~SqlitePreferences() = default;

void SqlitePreferences::replace(const std::string& damage) {
    // Closed as it is, so that the kept file is the damaged one as it was found.
    if (db_) db_->keepJournal(true);
    db_.reset();
    const std::string kept = KeptFile::linkDatabase(file_, now_());
    const std::string draft = beside("fresh");
    try {
        std::map<std::string, std::string> entries = readKept(kept, beside("reading"));
        std::string& list = entries[std::string(KEPT_FILES)];
        list += (list.empty() ? "" : "\n") + kept;
        buildStore(draft, entries);
    } catch (const std::exception& error) {
        // Nothing has moved yet: the damaged file keeps its own name only, for the next start to try again.
        removeDatabase(draft);
        KeptFile::unlinkDatabase(kept);
        fail("{}, and it cannot be replaced now, so it is left as it is: {}", damage, error.what());
    }
    KeptFile::noteKept(kept);
    KeptFile::unlinkDatabase(file_);
    if (std::rename(draft.c_str(), file_.c_str()) != 0) {
        fail("{} cannot take the place of {}: {}", draft, file_, std::strerror(errno));
    }
    syncFolder(file_);
    logLine("{}. It is kept as {}, and a fresh one takes its place with what could be read of it.", damage, kept);
}

std::string SqlitePreferences::get(std::string_view name) {
    return guarded([&](Connection& db) { return db.run("SELECT value FROM prefs WHERE name = ?", {name}); });
}

void SqlitePreferences::set(std::string_view name, std::string_view value) {
    guarded([&](Connection& db) { db.run("INSERT OR REPLACE INTO prefs(name, value) VALUES(?, ?)", {name, value}); });
}

void SqlitePreferences::remove(std::string_view name) {
    guarded([&](Connection& db) { db.run("DELETE FROM prefs WHERE name = ?", {name}); });
}

void SqlitePreferences::clear() {
    guarded([&](Connection& db) { db.run("DELETE FROM prefs"); });
}

}  // namespace quib
