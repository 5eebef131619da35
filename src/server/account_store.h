#pragma once

#include <functional>
#include <optional>
#include <string>

#include "server/database.h"
#include "server/entrant.h"

namespace quib::server {

/// A registered player.
struct Account {
    AccountId id;
    Name name;
    std::string passwordHash;
    /// Nothing until the first score.
    std::optional<Entrant> entrant;
};

/// The accounts on disk. A change has been written when its call returns, so killing the process cannot lose it.
class AccountStore {
public:
    /// An error for a file that is damaged or is some other database; such a file is left as it is.
    explicit AccountStore(std::string file);

    /// Nothing when the name is taken.
    std::optional<AccountId> create(const Name& name, std::string_view password_hash);
    /// False when the id or the name is taken.
    bool restore(AccountId id, const Name& name, std::string_view password_hash);
    std::optional<Account> find(AccountId id);
    void save(const Entrant& entrant);
    /// False when the account has had the reward of that day or of a later one.
    bool markRewarded(AccountId id, Day day);
    /// Shows every entrant to `accept`, which returns false for one that contradicts the others.
    void loadEntrants(const std::function<bool(const Entrant&)>& accept);

private:
    /// The database with its table in place, which the statements need before they can be compiled.
    struct RankingDatabase : Database {
        explicit RankingDatabase(std::string file);
    };

    Name readName(const Rows& row) const;
    Entrant readEntrant(const Rows& row) const;

    RankingDatabase database_;
    Statement create_;
    Statement find_;
    Statement save_;
    Statement mark_rewarded_;
};

}  // namespace quib::server
