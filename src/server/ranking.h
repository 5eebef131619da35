#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

#include "server/account_store.h"

namespace quib::server {

class Leaderboard;

/// What a player proves an account with.
struct Credentials {
    AccountId id;
    std::string password;
};

/// An account's rank among so many entrants.
struct Placing {
    static constexpr int UNRANKED = -1;

    int rank;
    int entrants;
};

/// A stretch of the ranking, and how long the whole of it is.
struct Page {
    std::vector<Entrant> lines;
    int entrants;
};

/// The rules of the level ranking, for any number of threads. The store holds the truth and is written first; the
/// leaderboard follows it. Wrong credentials throw a `Refusal`.
class Ranking {
public:
    static constexpr int MAX_PAGE_LINES = 100;

    explicit Ranking(std::string db_file);
    ~Ranking();

    /// Nothing when the name is taken.
    std::optional<Credentials> enrol(const Name& name);
    /// Makes an account with credentials that were given out before. False when the id or the name is taken.
    bool restore(const Credentials& player, const Name& name);
    /// An account keeps its best score. The same score again keeps its place and brings the rest of its line up to
    /// date.
    Placing submit(const Credentials& player, const Submission& submission, Day today);
    Placing placing(const Credentials& player);
    /// The ranks from `first` to `last`, as far as they exist and fit on a page.
    Page page(const Credentials& player, int first, int last);
    /// True once a day for an entrant.
    bool claimReward(const Credentials& player, Day today);

private:
    /// These two need `store_mutex_` held.
    Account logIn(const Credentials& player);
    Placing placingOf(const std::optional<Entrant>& entrant) const;

    std::mutex store_mutex_;
    AccountStore store_;
    std::int64_t last_arrival_ = 0;

    /// A change to the leaderboard holds both mutexes, so either is enough to read it. Pages take this one: walking a
    /// large ranking is mostly waiting for memory, which many threads can do at once.
    std::shared_mutex leaderboard_mutex_;
    std::unique_ptr<Leaderboard> leaderboard_;
};

}  // namespace quib::server
