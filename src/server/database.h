#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "server/descriptor.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quib::server {

/// A SQLite file that no other server has open, for one thread at a time. Every error names the file, and one that
/// finds the file unsound is a `DamagedDatabase`.
class Database {
public:
    /// Creates a missing file, private to the user.
    explicit Database(std::string file);

    /// Until this is called, closing leaves the file and its journal as they are, so that a file found damaged is
    /// kept as it was.
    void judgedSound();
    /// Runs statements that take no values.
    void execute(const char* sql);
    [[noreturn]] void failWith(std::string_view reason) const;
    /// Throws a `DamagedDatabase`.
    [[noreturn]] void failDamaged(std::string_view reason) const;

private:
    friend class Statement;
    friend class Rows;

    void check(int result) const;

    std::string file_;
    Descriptor lock_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

/// Bytes that are not text.
struct Blob {
    std::string_view bytes;
};

/// One run of a statement, and the row that it has come to.
class Rows {
public:
    Rows(const Database& database, sqlite3_stmt* statement) : database_(database), statement_(statement) {}
    Rows(const Rows&) = delete;
    ~Rows();

    /// Moves to the next row. When there is none, what the statement changed has been committed.
    bool next();
    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    /// A text or a blob, valid until the next row.
    std::string_view bytes(int column) const;

private:
    const Database& database_;
    sqlite3_stmt* statement_;
};

/// SQL that is compiled once and run with values in place of its question marks.
class Statement {
public:
    Statement(Database& database, const char* sql);

    template <class... Values>
    Rows query(const Values&... values) {
        [[maybe_unused]] int position = 0;
        (bind(++position, values), ...);
        return {database_, handle_.get()};
    }

    /// Runs a statement that writes, and says whether it changed a row.
    template <class... Values>
    bool change(const Values&... values) {
        query(values...).next();
        return changedRows() > 0;
    }

    /// The key of the row that the last change inserted.
    std::int64_t insertedId() const;

private:
    void bind(int position, std::int64_t value);
    void bind(int position, std::string_view text);
    void bind(int position, Blob blob);
    int changedRows() const;

    Database& database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

}  // namespace quib::server
