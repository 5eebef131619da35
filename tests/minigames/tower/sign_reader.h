#pragma once

#include <deque>
#include <map>
#include <vector>

#include "state/shared_enums.h"

namespace quib {

/// Learns the tower's monsters as an attentive person could: from the signs that they have shown in the last few
/// fights, by looking for the beat on which those repeat.
class SignReader {
public:
    void beginFight(int monster);
    void saw(TowerTe sign);
    /// The sign that beats the one that it expects next.
    TowerTe choose() const;

private:
    using Fight = std::vector<TowerTe>;

    std::map<int, std::deque<Fight>> memory_;
    int monster_ = 0;
};

}  // namespace quib
