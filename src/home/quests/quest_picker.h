#pragma once

#include <functional>
#include <vector>

#include "state/game_data.h"

namespace quib {

/// The quests of the two secret bosses, and those that lead to them.
enum SecretQuest : int {
    DAIMAO_CONDITION = 411,
    VELMO_FIRST_CONDITION = 422,
    VELMO_LAST_CONDITION = 428,
    DAIMAO_QUEST = 429,
    VELMO_QUEST = 430
};

/// Every quest on the road to Velmo has been won.
bool hasWonVelmoConditions(const GameData& gd);

/// The rules that choose the next quest card. It changes nothing.
class QuestPicker {
public:
    static constexpr int NO_QUEST = -1;

    /// `on_board` tells whether a card of a quest is there already.
    QuestPicker(const GameData& data, Random& random, std::function<bool(int id)> on_board)
        : gd(data), lib_q(data.lib_q), random_(random), isSameQuest(std::move(on_board)) {}

    /// A quest's id, or `NO_QUEST`. With `goddess`, the lands offer their rare quests only.
    int selectQuestData(bool goddess = false) const;
    /// Any bonus quest, whatever its land and phase; `NO_QUEST` when the table has none.
    int selectBonusQuest() const;
    /// The quest's counters have reached all three numbers. Id 0 is no condition.
    bool isQuestJokenOK(int id, int success, int challenge, int failure) const;

private:
    using Para = QuestDataLib::Para;
    using Type = QuestDataLib::Type;

    /// The quests of the place where the hero stands.
    struct Eligible {
        std::vector<int> all;
        /// Those that are picked more often, to keep the road moving.
        std::vector<int> progress;
    };

    Eligible findEligible(bool goddess) const;
    bool isInArea(int id) const;
    int findUnbeatenBoss(const std::vector<int>& ids) const;
    bool isDaimaoDue() const;
    bool isVelmoDue() const;
    bool isSpent(int id) const;
    bool isDuplicate(int id) const;
    bool suitsHero(int id) const;
    bool rollAppearance(int id) const;
    bool isInPhase(int id) const;
    bool meetsPrerequisites(int id) const;

    int anyOf(const std::vector<int>& ids) const { return ids[random_.below(static_cast<int>(ids.size()))]; }
    Type typeOf(int id) const { return lib_q.as<Type>(id, Para::TYPE); }
    bool isWon(int id) const { return gd.getQuestSuccessNum(id) > 0; }

    const GameData& gd;
    const QuestDataLib& lib_q;
    Random& random_;
    std::function<bool(int id)> isSameQuest;
};

}  // namespace quib
