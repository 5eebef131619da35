#include "server/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "server/error.h"

namespace quib::server {
namespace {

/// Long enough for an operator's `sqlite3` to finish a statement, short enough not to hold up a stop.
constexpr int BUSY_TIMEOUT_MS = 250;

constexpr std::string_view HEADER{"SQLite format 3", 16};

/// Why SQLite must not open the file, or nothing. SQLite takes a file with no pages for a fresh one and empties the
/// journal beside it, and would so lose what a damaged file left there.
std::string damageOf(int descriptor, const std::string& file) {
    std::string start(HEADER.size(), '\0');
    const ssize_t read = ::pread(descriptor, start.data(), start.size(), 0);
    if (read < 0) fail("cannot use the ranking database {}: {}", file, std::strerror(errno));
    if (read > 0) return read == std::ssize(start) && start == HEADER ? "" : "it is not a database";
    std::error_code absent;
    const auto journal = std::filesystem::file_size(file + "-wal", absent);
    return absent || journal == 0 ? "" : "it has a journal but no pages";
}

/// Why the file cannot be read to its end, or nothing.
std::string readErrorOf(const std::string& file) {
    const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor) return errno == ENOENT ? "" : std::strerror(errno);
    char buffer[1 << 16];
    ssize_t count = 0;
    while ((count = ::read(descriptor.get(), buffer, sizeof buffer)) > 0) {
    }
    return count < 0 ? std::strerror(errno) : "";
}

}  // namespace

Database::Database(std::string file)
    : file_(std::move(file)),
      lock_(::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)),
      handle_(nullptr, sqlite3_close) {
    if (!lock_) failWith(std::strerror(errno));
    // SQLite would let two servers share the file, but neither would see the other's scores in its leaderboard.
    if (::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0) {
        failWith(errno == EWOULDBLOCK ? "another server is using it" : std::strerror(errno));
    }
    if (const std::string damage = damageOf(lock_.get(), file_); !damage.empty()) failDamaged(damage);

    // An absolute path is never mistaken for a URI or for ":memory:".
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(std::filesystem::absolute(file_).c_str(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    handle_.reset(handle);
    check(result);
    // Closing would otherwise write the journal into a file that turns out to be damaged, and delete the journal.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
}

void Database::judgedSound() {
    sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::failWith(std::string_view reason) const {
    fail("cannot use the ranking database {}: {}", file_, reason);
}

void Database::failDamaged(std::string_view reason) const {
    // A disk that fails a read makes any file look damaged, and its data may come back with the disk.
    for (const char* end : {"", "-wal"}) {
        if (const std::string error = readErrorOf(file_ + end); !error.empty()) {
            failWith(fmt::format("{} cannot be read: {}", *end ? "its journal" : "it", error));
        }
    }
    throw DamagedDatabase(fmt::format("cannot use the ranking database {}: {}", file_, reason));
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const int primary = result & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) failDamaged(sqlite3_errmsg(handle_.get()));
    failWith(sqlite3_errmsg(handle_.get()));
}

Rows::~Rows() {
    sqlite3_reset(statement_);
}

bool Rows::next() {
    const int result = sqlite3_step(statement_);
    database_.check(result);
    return result == SQLITE_ROW;
}

bool Rows::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string_view Rows::bytes(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

Statement::Statement(Database& database, const char* sql) : database_(database), handle_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* handle = nullptr;
    database_.check(sqlite3_prepare_v2(database_.handle_.get(), sql, -1, &handle, nullptr));
    handle_.reset(handle);
}

std::int64_t Statement::insertedId() const {
    return sqlite3_last_insert_rowid(database_.handle_.get());
}

void Statement::bind(int position, std::int64_t value) {
    database_.check(sqlite3_bind_int64(handle_.get(), position, value));
}

void Statement::bind(int position, std::string_view text) {
    database_.check(
        sqlite3_bind_text64(handle_.get(), position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::bind(int position, Blob blob) {
    database_.check(
        sqlite3_bind_blob64(handle_.get(), position, blob.bytes.data(), blob.bytes.size(), SQLITE_TRANSIENT));
}

int Statement::changedRows() const {
    return sqlite3_changes(database_.handle_.get());
}

}  // namespace quib::server
