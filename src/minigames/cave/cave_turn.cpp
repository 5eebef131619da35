/*
 * Plays one battle turn and returns it as a list of steps to show. makeBattle() first carries out
 * a rice ball command, if there is one, and then playOrder() lets the fighters act. Each action
 * changes HP in the shared records and appends its steps to events_, so the order of the pushes is
 * the order the player sees. Play ends early when resultAfter() finds the hero down or the enemy
 * beaten, and the last step carries the scene that follows.
 */
#include "minigames/cave/cave_turn.h"

#include "engine/pick.h"

#include <numeric>

#include "state/safe_math.h"

namespace quib {
namespace {

using Effect = CaveEvent::Effect;

constexpr int ORDER_SWAPS = 20;
constexpr int HEAL_CHANCE = 50;
/// Nobody is healed who has more than this share of their HP.
constexpr float WORTH_HEALING = 0.7f;
constexpr int REVIVED_PERCENT = 50;

/// How often an enemy acts several times, and how often a single blow is for the whole party.
int furyChance(const CharacterData& enemy) {
    return enemy.minid_boss ? 40 : 30;
}

/// How a monster takes a rice ball, by the recruit bonus that it has eaten so far.
Phrase appetite(const std::string& name, int bonus) {
    if (bonus <= 30) return {name + "はｵﾆｷﾞﾘにがっついた！", name + " ate rice balls and happily!"};
    if (bonus <= 50) return {name + "はｵﾆｷﾞﾘをﾓｸﾞﾓｸﾞ！", name + " ate rice balls and fun!"};
    if (bonus <= 80) return {name + "はｵﾆｷﾞﾘをﾍﾟﾛﾍﾟﾛ！", name + " ate rice balls and sleepy!"};
    // The limits are inclusive, so 30 still gets the first text and 31 the second. From 81 to 99
    // the phrase is empty.
    if (bonus < 100) return {};
    return {name + "は満腹そうだ！", name + " satiety!"};
}

}  // namespace

CaveEvents CaveTurn::makeBattle(CaveBattle& battle, CaveCommand command) {
    CaveTurn turn(battle);
    if (command == CaveCommand::EAT) turn.eat();
    if (command == CaveCommand::THROW) turn.throwOnigiri();
    // Eating or throwing costs the whole party its attacks: the order then holds the enemy alone.
    const CaveBattleScene next = turn.playOrder(command == CaveCommand::ATTACK ? turn.drawOrder() : std::vector{ENEMY});
    turn.events_.push_back({.nextBattleScene = next});
    return std::move(turn.events_);
}

void CaveTurn::eat() {
    events_.push_back({.text = cave_text::ATE_RICE_BALL, .useOnigiri = true});
    events_.push_back({.text = Phrase{"仲間全体のHPが回復した！", "Recovered Hp of all ally!"},
                       .target = Target::BRAVE,
                       .effect = Effect::RECOVER});
    events_.push_back({.target = Target::BRAVEALL, .recoverPer = CaveRun::ONIGIRI_HEALING});
    // The steps above only show the healing; this does it. Fallen monsters stand up again too.
    party_.recoverParty(CaveRun::ONIGIRI_HEALING);
    battle_.run.useOnigiri(1);
}

void CaveTurn::throwOnigiri() {
    events_.push_back({.text = Phrase{"勇者はオニギリを投げた！", "Brave threw a rice ball!"},
                       .seID = CaveSe::THROW,
                       .useOnigiri = true});
    const std::string& name = battle_.battle_eName;
    // A statue gains no bonus, but the rice ball is used up all the same.
    if (battle_.isStatue()) {
        events_.push_back({.text = Phrase{name + "は無反応！", name + " don't eat a rice ball!"}});
    } else {
        // A reference into the enemy's record, so the bonus adds up over the turns. With 20
        // already there and 15 more, the text is chosen for 35.
        int& bonus = battle_.battle_enemyD.minid_onigiriPer;
        bonus += battle_.enemyColumn(CaveTables::Monster::BEPARTY_ONIGIRIUP_PER);
        events_.push_back({.text = appetite(name, bonus)});
    }
    battle_.run.useOnigiri(1);
}

std::vector<int> CaveTurn::drawOrder() {
    const int fighters = party_.size() + 1;
    std::vector<int> order(fighters);
    // Relies on ENEMY being one below the hero's index: a hero with two monsters gives ENEMY, 0,
    // 1, 2.
    std::iota(order.begin(), order.end(), ENEMY);
    for (int swaps = 0; swaps < ORDER_SWAPS; ++swaps) {
        const int a = random_.below(fighters);
        const int b = random_.below(fighters);
        std::swap(order[a], order[b]);
    }
    return order;
}

CaveBattleScene CaveTurn::playOrder(const std::vector<int>& order) {
    // Only a record made by hand comes this far with nobody standing, but the enemy would look for a target for ever.
    if (party_.isPartyAllDead()) return CaveBattleScene::LOSE;

    for (const int actor : order) {
        // Tested when the fighter's place comes up, so one who fell earlier this turn misses out,
        // and one revived in time still acts.
        if (battleGetChara(actor).isDead()) continue;
        // Drawn once for all the fighter's actions, because the enemy's aim depends on the total.
        const int actions = drawActionCount(actor);
        for (int done = 0; done < actions && !battleGetChara(actor).isDead(); ++done) {
            // A party member does one thing per action: heal, or else revive, or else strike. The
            // hero has no skills and so goes straight to the blow.
            if (actor == ENEMY) {
                attack(actor, drawEnemyAim(actions));
            } else if (!tryHeal(actor) && !tryRevive(actor)) {
                attack(actor, {Target::ENEMY, ENEMY});
            }
            if (const auto result = resultAfter(actor)) return *result;
        }
    }
    return CaveBattleScene::COMMAND;
}

std::optional<CaveBattleScene> CaveTurn::resultAfter(int actor) const {
    // Comes before the win on purpose of order: if a sweep fells the hero and a monster's counter
    // then fells the enemy, the battle is lost. Monsters still standing do not save it.
    if (actor == ENEMY && party_.hero().isDead()) return CaveBattleScene::LOSE;
    if (battle_.battle_enemyD.isDead()) return CaveBattleScene::WIN;
    return std::nullopt;
}

int CaveTurn::drawActionCount(int actor) {
    // The skill's PARAM is the number of actions itself, not an addition to one.
    if (actor != ENEMY) return useSkill(actor, CaveSkillType::MULTI_ACTION).value_or(1);
    const CharacterData& enemy = battle_.battle_enemyD;
    if (!random_.chance(furyChance(enemy))) return 1;
    // In a party of four, a boss acts 2 to 8 times and another enemy 2 to 6 times.
    return 2 + random_.below(party_.size() + (enemy.minid_boss ? 3 : 1));
}

CaveTurn::Aim CaveTurn::drawEnemyAim(int actions) {
    // Fallen members are drawn again, leaving equal odds for those who stand. The loop needs at
    // least one of them, which the check at the start of playOrder() and the end of battle at the
    // hero's fall provide.
    int member = random_.below(party_.size());
    while (party_[member].isDead()) member = random_.below(party_.size());
    // Only an enemy with a single action can hit everybody; with several, no chance is drawn.
    const bool sweeps = actions == 1 && random_.chance(furyChance(battle_.battle_enemyD));
    return {sweeps ? Target::BRAVEALL : Target::BRAVE, member};
}

bool CaveTurn::tryHeal(int actor) {
    const auto skill = party_.skillOf(actor, CaveSkillType::HEAL);
    if (!skill || !random_.chance(HEAL_CHANCE)) return false;

    int patient = 0;
    float lowest = 1;
    for (int index = 0; index < party_.size(); ++index) {
        const CharacterData& member = party_[index];
        const float share = safeDiv(static_cast<float>(member.getHp()), static_cast<float>(member.getHpMax()));
        // Skips the fallen, who are left to tryRevive(), and whoever is no worse off than the best
        // candidate. Shares of 0.5, 0 and 0.3 pick the third member. If nobody is hurt, lowest
        // stays 1 and the test below gives up.
        if (share <= 0 || share >= lowest) continue;
        patient = index;
        lowest = share;
    }
    if (lowest > WORTH_HEALING) return false;

    events_.push_back({.text = party_.battleText(*skill), .efAttack = actor});
    events_.push_back({.target = Target::BRAVE,
                       .targetIndex = patient,
                       .effect = Effect::RECOVER,
                       .recoverPer = skill->param,
                       .effect2 = CaveEvent::Effect2::RECOVER,
                       .ef2_point = percentOf(skill->param, party_[patient].getHpMax())});
    party_[patient].recoverHpPer(skill->param);
    return true;
}

bool CaveTurn::tryRevive(int actor) {
    const auto skill = party_.skillOf(actor, CaveSkillType::REVIVE);
    if (!skill) return false;
    std::vector<int> fallen;
    for (int index = 0; index < party_.size(); ++index) {
        if (party_[index].isDead()) fallen.push_back(index);
    }
    // The skill's PARAM is the chance here, not the healing, and it is drawn only when somebody
    // has fallen.
    if (fallen.empty() || !random_.chance(skill->param)) return false;

    const int patient = anyOf(fallen, random_);
    const std::string name = getCharaName(patient);
    events_.push_back({.text = party_.battleText(*skill), .efAttack = actor});
    events_.push_back({.text = Phrase{name + "は復活した！！", "Revived " + name + "!"},
                       .target = Target::BRAVE,
                       .targetIndex = patient,
                       .effect = Effect::RECOVER,
                       .recoverPer = REVIVED_PERCENT});
    party_[patient].recoverHpPer(REVIVED_PERCENT);
    return true;
}

std::string CaveTurn::getCharaName(int index) const {
    return index == ENEMY ? battle_.battle_eName : party_.getCharaName(index);
}

// Announcing is a side effect, so call this just where the skill comes into play, and skillOf() to
// look without a message. The hero and the enemy get nothing, which lets callers fall back on a
// neutral value.
std::optional<int> CaveTurn::useSkill(int index, CaveSkillType type) {
    const auto skill = party_.skillOf(index, type);
    if (!skill) return std::nullopt;
    events_.push_back({.text = party_.battleText(*skill)});
    return skill->param;
}

}  // namespace quib
