/*
 * Settles a cave battle around its enemy, from the set-up to the pay-out. The constructor finds
 * the enemy's record by its cell and resets both sides. After a victory, win() clears the cell,
 * puts stairs there for a boss, then passes one list of lines through liftGimmicks() and
 * paySpoils(), which change the run as they add text. Darkness, monsterUp and the blue seal live
 * in the floor record, and the enemy's table columns decide which of them end.
 */
#include "minigames/cave/cave_battle.h"

#include <algorithm>

#include "engine/error.h"
#include "minigames/gold_text.h"
#include "state/safe_math.h"

namespace quib {
namespace {

using Column = CaveTables::Monster;

constexpr int HEAL_AFTER_WIN_CHANCE = 50;

// Turns a missing record into an error at once, because the constructor binds the result to a
// reference, which cannot be null.
CharacterData& enemyOn(const CaveFloor& floor, MyWork::TilePos cell) {
    CharacterData* enemy = floor.getEnemyData(cell);
    if (!enemy) fail("no monster stands on cell {}, {} of the cave", cell.x, cell.y);
    return *enemy;
}

}  // namespace

// Members are set in the order in which the header declares them, so battle_enemyD must stay
// declared before battle_eName, whose initializer reads its ID.
CaveBattle::CaveBattle(CaveRun& run, MyWork::TilePos cell)
    : run(run),
      battle_enemyPos(cell),
      battle_enemyD(enemyOn(run.floor(), cell)),
      battle_eName(run.tables.lib_m.name(battle_enemyD.ID)) {
    battle_enemyD.minid_initBattle();
    for (int member = 0; member < run.party.size(); ++member) run.party[member].minid_initBattle();
    run.party.sameMonsterOn();
}

CaveBattle::Lines CaveBattle::win() {
    Lines lines;
    CaveFloor floor = run.floor();
    // Together with the spoils, so that a game closed over the last lines never pays for one monster twice.
    floor.clearCell(battle_enemyPos);
    // The stairs must come after clearCell(), which wipes the object layer of the cell as well as
    // the monster.
    if (battle_enemyD.minid_boss) {
        lines.push_back(floor->floor == MINIGAME_FLOORS
                            ? Phrase{"ラスボスを撃破した！！！！", "You defeated last boss!!!!"}
                            : Phrase{"ボスを撃破した！！", "You defeated boss!!"});
        lines.emplace_back("階段があらわれた！", "Appeared steps!");
        floor.makeSteps(battle_enemyPos);
    }
    liftGimmicks(lines);
    paySpoils(lines);
    return lines;
}

void CaveBattle::liftGimmicks(Lines& lines) {
    CaveFloor floor = run.floor();
    if (enemyColumn(Column::KEYMONSTER) > 0) {
        lines.push_back(cave_text::GOT_KEY);
        run.addItem(CaveItem::KEY);
    }
    if (enemyColumn(Column::DARKMONSTER) > 0) {
        lines.emplace_back("闇が晴れた！！", "Disappeared darkness!");
        floor.darkOff();
    }

    const auto statue = static_cast<CaveStatue>(enemyColumn(Column::STATUE));
    if (statue == CaveStatue::DEVIL || statue == CaveStatue::RED) {
        lines.emplace_back("フロアの魔物達が元の強さに戻った！", "Returned strength of enemy!");
        floor->monsterUp = 0;
    }
    if (statue == CaveStatue::RED) {
        lines.emplace_back("魔物の増殖もおさまった！", "Enemy does not increase!");
        floor->monsterAppear = false;
    }
    if (statue == CaveStatue::BLUE) weakenBlueSeal(lines);
}

void CaveBattle::weakenBlueSeal(Lines& lines) {
    CaveFloor floor = run.floor();
    // With CAVE_LOCK_PIECES at 3, the first two statues each take 1 off monsterUp, say from 3 to 2
    // to 1. The third skips this branch, sets it to 0, stops the healing and opens the stairs.
    if (++floor->blueStatue < CAVE_LOCK_PIECES) {
        lines.emplace_back("青い力が少し弱まった！", "Weakened the blue force!");
        lines.emplace_back("フロアの魔物達の唸りも少し弱まった！", "Weakened strength of enemy too!");
        --floor->monsterUp;
        return;
    }
    lines.emplace_back("青い封印が消滅した！！", "Blue seal has been extinguished!");
    lines.emplace_back("青い封印の階段が解放された！", "Steps of blue seal has been released!");
    floor->monsterUp = 0;
    floor->monsterRecover = false;
    floor.changeSteps();
}

void CaveBattle::paySpoils(Lines& lines) {
    // skillBonus() adds its line before the roll, so the skill is named even when no rice ball
    // drops.
    if (run.random.chance(enemyColumn(Column::ONIGIRI_DROPPER) + skillBonus(CaveSkillType::RICE_BALL_DROP, lines))) {
        const int count = enemyColumn(Column::ONIGIRI_NUM);
        lines.push_back(cave_text::gotRiceBalls(count));
        run.addOnigiri(count);
    }
    if (enemyColumn(Column::BONUS) > 0 && enemyColumn(Column::GOLD_PER) > 0) {
        // The minimum of 1 keeps a small share of little gold from paying nothing.
        const int gold = std::max(1, percentOf(enemyColumn(Column::GOLD_PER), run.gold()));
        lines.push_back(goldText(gold));
        run.gd.addGold(gold);
    }
    const auto healing = run.party.getPartySkill(CaveSkillType::HEAL_AFTER_WIN);
    // Unlike with skillBonus(), this skill is named only when the roll succeeds.
    if (healing && run.random.chance(HEAL_AFTER_WIN_CHANCE)) {
        lines.push_back(run.party.battleText(*healing));
        lines.push_back(cave_text::PARTY_HEALED);
        run.party.recoverParty(healing->param);
    }
}

bool CaveBattle::rollRecruit(Lines& lines) const {
    const int charm = skillBonus(CaveSkillType::RECRUIT, lines) + run.meritBonus(CharacterData::PENGUIN);
    const int treats = safeAdd(battle_enemyD.minid_onigiriPer, run.sd.minid_nakamaPerUp);
    // A statue's chance is 0, whatever the charm and the treats add up to.
    return run.random.chance(isStatue() ? 0 : safeAdd(enemyColumn(Column::BEPARTY_PER) + charm, treats));
}

bool CaveBattle::battle_loseAndEscapeTask() {
    if (!run.floor()->monsterRecover) return false;
    battle_enemyD.recoverHpPer(100);
    return true;
}

int CaveBattle::skillBonus(CaveSkillType type, Lines& lines) const {
    const auto skill = run.party.getPartySkill(type);
    if (!skill) return 0;
    lines.push_back(run.party.battleText(*skill));
    return skill->param;
}

}  // namespace quib
