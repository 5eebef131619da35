#include "server/account_store.h"

#include <fmt/core.h>

namespace quib::server {
namespace {

/// "Quib" in ASCII, which tells our file from any other SQLite file.
constexpr int APPLICATION_ID = 0x51756962;

/// The columns from `score` to `updates` are null until the first score. An id is never given out twice, not even after
/// an operator has deleted the newest account.
constexpr char TABLE[] = R"(
CREATE TABLE accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE,
    password_hash BLOB NOT NULL,
    score INTEGER,
    arrival INTEGER,
    hero INTEGER,
    mao_kills INTEGER,
    daimao_kills INTEGER,
    velmo_kills INTEGER,
    update_day INTEGER,
    updates INTEGER,
    reward_day INTEGER
) STRICT)";

/// The table's columns in their order.
enum Column {
    ID,
    NAME,
    PASSWORD_HASH,
    SCORE,
    ARRIVAL,
    HERO,
    MAO_KILLS,
    DAIMAO_KILLS,
    VELMO_KILLS,
    UPDATE_DAY,
    UPDATES
};

std::string queryValue(Database& database, const char* sql) {
    Statement statement(database, sql);
    Rows rows = statement.query();
    return rows.next() ? std::string(rows.bytes(0)) : "";
}

}  // namespace

AccountStore::RankingDatabase::RankingDatabase(std::string file) : Database(std::move(file)) {
    if (queryValue(*this, "SELECT count(*) FROM sqlite_schema") == "0") {
        // There is nothing to lose yet, so the game's first start need not wait for the disk.
        execute("PRAGMA synchronous = OFF");
        execute(fmt::format("BEGIN; {}; PRAGMA application_id = {}; COMMIT", TABLE, APPLICATION_ID).c_str());
    } else if (queryValue(*this, "PRAGMA application_id") != std::to_string(APPLICATION_ID)) {
        failDamaged("it is some other database");
    } else if (queryValue(*this, "PRAGMA quick_check(1)") != "ok") {
        failDamaged("it is damaged");
    }
    // A commit reaches the operating system at once and the disk at the next checkpoint: a kill loses nothing, and a
    // power cut loses the last moments but leaves the file sound.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

AccountStore::AccountStore(std::string file)
    : database_(std::move(file)),
      create_(database_,
              "INSERT INTO accounts(name, password_hash) SELECT ?1, ?2 "
              "WHERE NOT EXISTS (SELECT 1 FROM accounts WHERE name = ?1)"),
      find_(database_, "SELECT * FROM accounts WHERE id = ?"),
      save_(database_,
            "UPDATE accounts SET score = ?, arrival = ?, hero = ?, mao_kills = ?, daimao_kills = ?, velmo_kills = ?, "
            "update_day = ?, updates = ? WHERE id = ?"),
      mark_rewarded_(database_,
                     "UPDATE accounts SET reward_day = ?2 WHERE id = ?1 AND (reward_day IS NULL OR reward_day < ?2)") {}

std::optional<AccountId> AccountStore::create(const Name& name, std::string_view password_hash) {
    if (!create_.change(name.text(), Blob{password_hash})) return std::nullopt;
    return create_.insertedId();
}

bool AccountStore::restore(AccountId id, const Name& name, std::string_view password_hash) {
    Statement insert(database_, "INSERT OR IGNORE INTO accounts(id, name, password_hash) VALUES (?, ?, ?)");
    return insert.change(id, name.text(), Blob{password_hash});
}

std::optional<Account> AccountStore::find(AccountId id) {
    Rows row = find_.query(id);
    if (!row.next()) return std::nullopt;
    Account account{.id = id, .name = readName(row), .passwordHash = std::string(row.bytes(PASSWORD_HASH))};
    if (!row.isNull(SCORE)) account.entrant = readEntrant(row);
    return account;
}

void AccountStore::save(const Entrant& entrant) {
    const Submission& best = entrant.best;
    save_.change(best.score, entrant.arrival, best.hero, best.maoKills, best.daimaoKills, best.velmoKills,
                 entrant.updateDay, entrant.updates, entrant.id);
}

bool AccountStore::markRewarded(AccountId id, Day day) {
    return mark_rewarded_.change(id, day);
}

void AccountStore::loadEntrants(const std::function<bool(const Entrant&)>& accept) {
    Statement entrants(database_, "SELECT * FROM accounts WHERE score IS NOT NULL");
    for (Rows row = entrants.query(); row.next();) {
        if (!accept(readEntrant(row))) database_.failDamaged(fmt::format("account {} is damaged", row.integer(ID)));
    }
    // Every account has been read.
    database_.judgedSound();
}

Name AccountStore::readName(const Rows& row) const {
    const auto name = Name::parseTaken(row.bytes(NAME));
    if (!name) database_.failDamaged(fmt::format("the name of account {} is damaged", row.integer(ID)));
    return *name;
}

Entrant AccountStore::readEntrant(const Rows& row) const {
    const auto number = [&](Column column) { return static_cast<int>(row.integer(column)); };
    return {.id = row.integer(ID),
            .arrival = row.integer(ARRIVAL),
            .best = {number(SCORE), number(HERO), number(MAO_KILLS), number(DAIMAO_KILLS), number(VELMO_KILLS)},
            .updateDay = number(UPDATE_DAY),
            .updates = static_cast<std::uint32_t>(row.integer(UPDATES)),
            .name = readName(row)};
}

}  // namespace quib::server
