#pragma once

#include <map>
#include <vector>

#include "state/tables.h"
#include "support/driver.h"

namespace quib {

/// The cells in which a quest differs from a level quest that always appears and pays nothing.
using QuestRow = std::map<QuestDataLib::Para, int>;

/// A start with these quests, by id, in place of the packaged table.
inline DriverSetup withQuests(const std::map<int, QuestRow>& rows) {
    using enum QuestDataLib::Para;
    std::string table;
    for (auto [id, row] : rows) {
        row.insert({{TYPE, 1}, {SUCCESS, 50}, {NEEDLEVEL, 1}, {APPEARPROBABILITY, 100}});
        table += std::to_string(id) + "\t依頼\tErrand\t-\t-\t-";
        for (int column = static_cast<int>(TYPE); column <= static_cast<int>(SECRETBOSSQUEST); ++column) {
            table += "\t" + std::to_string(row[static_cast<QuestDataLib::Para>(column)]);
        }
        table += "\n";
    }
    return {.boot = [table](World& world) { world.resources.addText("data/quest", table); }};
}

}  // namespace quib
