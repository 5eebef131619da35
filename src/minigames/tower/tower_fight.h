#pragma once

#include <memory>
#include <vector>

#include "minigames/tower/tower_step.h"
#include "state/minigame_tables.h"
#include "state/mode_records.h"
#include "state/tables.h"

namespace quib {

/// The rules of one fight in the tower: a series of exchanges of hand signs between the hero and a monster.
class TowerFight {
public:
    using Te = TowerTe;
    using Target = TowerStep::Target;

    /// The losses in a row that earn `SUPER`, and the wins in a row that earn `SUPER2`.
    static constexpr int HISSATU_MAX = 3;
    static constexpr int HISSATU2_MAX = 10;

    /// The monster takes the level of the floor. The hero's record is the live one: what it loses stays lost.
    TowerFight(const MiniBattleDataLib& lib_d, const BraveDataLib& lib_b, const MiniBattleSaveData& enemyD, int id,
               int f, std::shared_ptr<CharacterData> hero, Random& random);

    int enemyID;
    int floor;
    std::shared_ptr<CharacterData> braveCharaData;
    CharacterData enemyCharaData;
    /// What the hero's next blow is multiplied by. Draws raise it.
    float bravePower = 1;
    /// Each counts down to its special command.
    int hissatuCount = HISSATU_MAX;
    int hissatu2Count = HISSATU2_MAX;
    int enemy_power = 0;
    int enemy_guard = 0;

    bool isMimic() const { return cell(MiniBattleDataLib::Para::MIMIC) == 1; }
    bool isSpecialReady() const { return hissatuCount <= 0 || hissatu2Count <= 0; }
    /// What the special button stands for.
    Te special() const { return hissatu2Count <= 0 ? Te::SUPER2 : Te::SUPER; }

    /// Works out one whole exchange. Its last step names the scene that follows.
    std::vector<TowerStep> battletaskMake(Te command);
    /// The roll of `GUARDUP`. No exchange makes it, so that ability does nothing.
    void battletask_ability_guard();

private:
    using Ability = MiniBattleDataLib::Ability;
    using Effect = TowerStep::Effect;

    int cell(MiniBattleDataLib::Para column) const { return lib_d_.get(enemyID, column); }
    const std::string& nameOf(Target side) const;
    bool heroRolls(BraveDataLib::Para bonus);
    /// Rolls for an ability, and announces it when the monster has it and it works.
    bool usesAbility(Ability ability, bool with_taps);
    Te drawOtherThan(Te current, std::vector<Te> signs);
    void say(const Phrase& line, TowerStep step = {});

    void battletask_enemyCommandSelect();
    void changeCommands();
    void resolve();
    void resolveSpecial();
    void resolveDraw();
    /// The three ways to win an exchange, which read the same from either side.
    void counter(Target winner, Target loser);
    void strike(Target winner, Target loser);
    void cast(Target winner, Target loser);
    void battletask_ability_power();
    void battletask_damage(Target target, bool critical = false);
    int heroDamage(bool critical);
    void finishExchange();
    TowerScene sceneAfterWin() const;
    void bdSetWin();
    void bdSetLose();
    void bdSetDraw();

    const MiniBattleDataLib& lib_d_;
    const BraveDataLib& lib_b_;
    Random& random_;
    MiniBattleSaveData::MonsterData commands_;
    Te braveCommand = Te::ATTACK;
    Te enemyCommand = Te::ATTACK;
    /// Where the monster is in its sequence.
    std::size_t battletask_enemyCommandSelect_index = 0;
    /// What `RANDOM2` chooses between in this fight; empty until it is needed.
    std::vector<Te> battletask_enemyCommandSelect_te2;
    std::vector<TowerStep> steps_;
};

}  // namespace quib
