#pragma once

#include "state/game_data.h"

namespace quib {

/// What came of playing a quest.
struct QuestOutcome {
    bool success = false;
    /// The secret boss whose chain of quests this win has completed, if any.
    BattleMode completedChain = BattleMode::NONE;
    /// An unbeaten boss now bars the road.
    bool locked = false;
};

/// One offer of a quest: what it pays and its odds, as they stood when its card was made.
struct Quest {
    Quest() = default;
    Quest(GameData& gd, int id);

    int ID = 0;
    QuestDataLib::Type type{};
    int sindo = 0;
    int lv = 0;
    /// 0 for none.
    int itemID = 0;
    int successPer = 0;
    /// Only for show.
    int dangerousPer = 0;

    /// Works the odds out for the hero's present level.
    void upSuccessAndDanger(GameData& gd);
    /// Rolls the quest, pays it and saves.
    QuestOutcome makeResult(GameData& gd, Random& random);

private:
    void pay(GameData& gd) const;
    BattleMode completeChain(GameData& gd) const;
    static bool SindoQuestLock(GameData& gd);
};

}  // namespace quib
