/*
 * Checks a player's credentials against the store, and answers with ranks and pages from the
 * leaderboard in memory. A submission goes to the store first and to the leaderboard after it,
 * under both mutexes. Where both are held, the store's is taken first; a new method must keep that
 * order, or two threads could wait for each other.
 */
#include "server/ranking.h"

#include <algorithm>

#include "server/error.h"
#include "server/leaderboard.h"
#include "server/password.h"

namespace quib::server {

Ranking::Ranking(std::string db_file) : store_(std::move(db_file)), leaderboard_(std::make_unique<Leaderboard>()) {
    store_.loadEntrants([this](const Entrant& entrant) {
        // Arrival numbers go on from the highest one stored, so they keep rising across restarts.
        last_arrival_ = std::max(last_arrival_, entrant.arrival);
        return leaderboard_->add(entrant);
    });
}

Ranking::~Ranking() = default;

std::optional<Credentials> Ranking::enrol(const Name& name) {
    // The password is made and hashed before the lock, which is then held for the store alone. The
    // plain text leaves only in the returned credentials.
    std::string password = newPassword();
    const std::string hash = hashPassword(password);

    const std::lock_guard lock(store_mutex_);
    const auto id = store_.create(name, hash);
    if (!id) return std::nullopt;
    return Credentials{*id, std::move(password)};
}

bool Ranking::restore(const Credentials& player, const Name& name) {
    const std::lock_guard lock(store_mutex_);
    return store_.restore(player.id, name, hashPassword(player.password));
}

Placing Ranking::submit(const Credentials& player, const Submission& submission, Day today) {
    const std::lock_guard lock(store_mutex_);
    const Account account = logIn(player);
    const std::optional<Entrant>& old = account.entrant;
    // A lower score changes nothing, not even the day or the count of updates.
    if (old && submission.score < old->best.score) return placingOf(old);

    // With a best of 500 at arrival 7, another 500 keeps arrival 7, while 600 takes a new number.
    const bool keeps_place = old && submission.score == old->best.score;
    const Entrant entrant{.id = account.id,
                          .arrival = keeps_place ? old->arrival : ++last_arrival_,
                          .best = submission,
                          .updateDay = today,
                          .updates = old ? old->updates + 1 : 1,
                          .name = account.name};
    // When this throws, the leaderboard has not been touched and still agrees with the store.
    store_.save(entrant);

    const std::lock_guard writing(leaderboard_mutex_);
    if (old) {
        leaderboard_->replace(old->standing(), entrant);
    } else {
        leaderboard_->add(entrant);
    }
    return placingOf(entrant);
}

Placing Ranking::placing(const Credentials& player) {
    const std::lock_guard lock(store_mutex_);
    return placingOf(logIn(player).entrant);
}

Page Ranking::page(const Credentials& player, int first, int last) {
    first = std::max(first, 1);
    // Asking for 0 to 250 gives `first` 1 and a count of 100. A range that ends before it starts
    // gives no lines.
    const int count = last < first ? 0 : std::min(last - first + 1, MAX_PAGE_LINES);

    {
        const std::lock_guard lock(store_mutex_);
        logIn(player);
    }
    // One lock covers both reads, so the lines and the total belong to the same state.
    const std::shared_lock reading(leaderboard_mutex_);
    return {leaderboard_->range(first, count), leaderboard_->size()};
}

bool Ranking::claimReward(const Credentials& player, Day today) {
    const std::lock_guard lock(store_mutex_);
    // An account without an entry is turned away before the store marks anything.
    return logIn(player).entrant && store_.markRewarded(player.id, today);
}

Account Ranking::logIn(const Credentials& player) {
    auto account = store_.find(player.id);
    // An unknown id and a wrong password get the same answer, which does not tell whether the
    // account exists.
    if (!account || !passwordMatches(player.password, account->passwordHash)) {
        throw Refusal{Status::FORBIDDEN, "unknown account or wrong password"};
    }
    return std::move(*account);
}

Placing Ranking::placingOf(const std::optional<Entrant>& entrant) const {
    return {entrant ? leaderboard_->rankOf(entrant->standing()) : Placing::UNRANKED, leaderboard_->size()};
}

}  // namespace quib::server
