#pragma once

#include <boost/multi_index/mem_fun.hpp>
#include <boost/multi_index/ranked_index.hpp>
#include <boost/multi_index_container.hpp>

#include <vector>

#include "server/entrant.h"

namespace quib::server {

/// Every entrant in rank order, in memory. A rank is found in logarithmic time, where SQL would count rows.
class Leaderboard {
public:
    int size() const { return static_cast<int>(entrants_.size()); }
    /// The rank, from 1, of the entrant with this standing.
    int rankOf(Standing standing) const { return static_cast<int>(entrants_.lower_bound_rank(standing)) + 1; }

    /// The entrants from rank `first` on, `count` of them or as many as there are.
    std::vector<Entrant> range(int first, int count) const {
        std::vector<Entrant> found;
        found.reserve(count);
        for (auto at = entrants_.nth(first - 1); at != entrants_.end() && std::ssize(found) < count; ++at) {
            found.push_back(*at);
        }
        return found;
    }

    /// False when the standing is somebody else's.
    bool add(const Entrant& entrant) { return entrants_.insert(entrant).second; }

    /// Rewrites the line that has the standing `old`. Its memory is used again, so this cannot fail halfway.
    void replace(Standing old, const Entrant& entrant) {
        if (const auto at = entrants_.find(old); at != entrants_.end()) entrants_.replace(at, entrant);
    }

private:
    using ByStanding = boost::multi_index::const_mem_fun<Entrant, Standing, &Entrant::standing>;
    using Indexes = boost::multi_index::indexed_by<boost::multi_index::ranked_unique<ByStanding>>;

    boost::multi_index_container<Entrant, Indexes> entrants_;
};

}  // namespace quib::server
