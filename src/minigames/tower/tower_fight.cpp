/*
 * Works out the fight of hand signs one exchange at a time and draws nothing itself.
 * battletaskMake picks the monster's sign, lets an ability change a sign, resolves the clash and
 * adds the ending. Each stage pushes steps into steps_, which is handed over whole and left empty
 * for the next call. HP, bravePower and the two special counters change while the steps are being
 * written, and carry over to later exchanges. The order of the stages matters: a changed sign has
 * to be in place before resolve compares the two.
 */
#include "minigames/tower/tower_fight.h"

#include <utility>

#include "engine/error.h"
#include "engine/pick.h"
#include "minigames/fight_texts.h"
#include "minigames/tower/hand_signs.h"
#include "minigames/tower/tower_run.h"
#include "state/game_data.h"
#include "state/safe_math.h"

namespace quib {
namespace {

using Para = MiniBattleDataLib::Para;
using Te = TowerTe;

/// Of a critical hit and of dodging magic, before the hero type's own bonus.
constexpr int BASE_CHANCE = 10;
// Applied after the blow is cut to a whole number: 61.5 becomes 61, then 305.
constexpr int SUPER_FACTOR = 5;
constexpr int SUPER2_KILL_CHANCE = 80;
constexpr float POWER_PER_DRAW = 0.5f;
constexpr float RECOVER_SHARE = 0.15f;
constexpr float SIGN_SECONDS = 0.4f;
// Just longer than the monster's two death states in buildMonster, 1.3 and 1.9, so the fall is
// over before the scene changes.
constexpr float FALL_SECONDS = 2;

Phrase heroLine(Te command, const std::string& name) {
    switch (command) {
        case Te::ATTACK: return attackText(name);
        case Te::GUARD: return {name + "は盾を構えている！", name + " Guards!"};
        case Te::MAGIC: return {name + "は呪文を詠唱している！", name + " chanting magic!"};
        case Te::SUPER: return {name + "の剣から炎が燃え盛る！！", "Burning sword of" + name + "!!"};
        case Te::SUPER2: return {name + "の剣から青い炎が燃え盛る！！", "Ultra burning sword of" + name + "!!"};
        default: return {name + "は逃げ出した！", name + " Escapes!"};
    }
}

Phrase monsterLine(Te command, const std::string& name) {
    return command == Te::GUARD ? Phrase{name + "は防御している！", name + " Guards!"} : heroLine(command, name);
}

// Whatever is not attack or guard reads as magic, so only plain signs belong here.
Phrase signWord(Te sign) {
    if (sign == Te::ATTACK) return {"攻撃", "Attacks"};
    return sign == Te::GUARD ? Phrase{"防御", "Guards"} : Phrase{"呪文", "Magic"};
}

Phrase castLine(const std::string& name) {
    return {name + "の呪文が発動した！", name + " used magic!"};
}

Phrase downLine(const std::string& name) {
    return {name + "はたおれた！！", name + " is down!"};
}

}  // namespace

TowerFight::TowerFight(const MiniBattleDataLib& lib_d, const BraveDataLib& lib_b, const MiniBattleSaveData& enemyD,
                       int id, int f, std::shared_ptr<CharacterData> hero, Random& random)
    : enemyID(id), floor(f), braveCharaData(std::move(hero)), lib_d_(lib_d), lib_b_(lib_b), random_(random) {
    if (!enemyD.monsterD[id]) fail("{} has no monster {} that fights", lib_d.path(), id);
    commands_ = *enemyD.monsterD[id];

    using enum CharacterData::Para;
    const int lv = GameData::makeMiniGameDefaultLv(f);
    enemyCharaData.name = lib_d.name(id);
    enemyCharaData.setPara(LV, lv);
    // The maximum has to be set first, since the next line fills HP from it.
    enemyCharaData.setPara(HPMAX, CharacterData::makeEnemyHp(lv, cell(Para::DIFENSE_NUM)));
    enemyCharaData.setPara(HP, enemyCharaData.getHpMax());
    enemyCharaData.setPara(POWER, CharacterData::makeEnemyPower(lv, cell(Para::ATTACK_NUM)));
    braveCharaData->enableLvToPara();
}

std::vector<TowerStep> TowerFight::battletaskMake(Te command) {
    braveCommand = command;
    battletask_enemyCommandSelect();
    // Power starts again from the monster's own value, so a `POWERUP` lasts for one exchange.
    enemy_power = enemyCharaData.getPara(CharacterData::Para::POWER);
    enemy_guard = 0;

    const Phrase hero_line = heroLine(command, nameOf(Target::BRAVE));
    // Escaping skips the clash, so HP, bravePower and the counters stay as they are. The monster's
    // sequence has still moved on by one.
    if (command == Te::ESCAPE) {
        say(hero_line, {.seID = TowerSe::ESCAPE, .textTapOn = true});
        steps_.push_back({.nextScene = TowerScene::ESCAPE});
        return std::exchange(steps_, {});
    }

    steps_.push_back({.owner = Target::ENEMY, .te = enemyCommand});
    steps_.push_back({.owner = Target::BRAVE, .te = braveCommand, .textTapOff = true});
    say(hero_line);
    say(monsterLine(enemyCommand, nameOf(Target::ENEMY)), {.wait = SIGN_SECONDS, .waitTapOK = true});
    changeCommands();
    // The ability lines switch taps on; this switches them off again, so that the blows run by
    // their own timing.
    steps_.push_back({.textTapOff = true});
    resolve();
    finishExchange();
    return std::exchange(steps_, {});
}

const std::string& TowerFight::nameOf(Target side) const {
    return side == Target::BRAVE ? braveCharaData->nameMemo : enemyCharaData.name;
}

// A hero type missing from the table rolls with the base 10 alone; a bonus of 5 would make it 15.
bool TowerFight::heroRolls(BraveDataLib::Para bonus) {
    const int type = braveCharaData->ID;
    return random_.chance(BASE_CHANCE + (lib_b_.has(type) ? lib_b_.get(type, bonus) : 0));
}

// A monster has a single ability cell, so at most one kind can match, and the chance is rolled
// only on a match. With with_taps the line waits for the player; without it the tap switch stays
// as earlier steps left it.
bool TowerFight::usesAbility(Ability ability, bool with_taps) {
    if (lib_d_.as<Ability>(enemyID, Para::ABILITY_ID) != ability || !random_.chance(cell(Para::ABILITY_PER))) {
        return false;
    }
    const std::string& monster = nameOf(Target::ENEMY);
    const Phrase name = MiniBattleDataLib::abilityName(ability);
    say({monster + "は" + name.japanese + "を発動した！", monster + " used " + name.english + "!"},
        {.textTapOn = with_taps});
    return true;
}

// The list comes by value, so the erase leaves the caller's own list alone. Out of attack, guard
// and magic, a current guard leaves attack or magic. A special is not among the plain signs, so
// nothing is erased for it and any of them can come up.
Te TowerFight::drawOtherThan(Te current, std::vector<Te> signs) {
    std::erase(signs, current);
    if (signs.empty()) fail("{}: monster {} has no second sign to change to", lib_d_.path(), enemyID);
    return anyOf(signs, random_);
}

void TowerFight::say(const Phrase& line, TowerStep step) {
    step.text = line;
    steps_.push_back(std::move(step));
}

// Walks the monster's sequence and wraps before reading: with three entries the index goes 0, 1, 2
// and back to 0. The random entries are swapped for a drawn sign here.
void TowerFight::battletask_enemyCommandSelect() {
    std::size_t& index = battletask_enemyCommandSelect_index;
    if (index >= commands_.te.size()) index = 0;
    enemyCommand = commands_.te.at(index++);

    if (enemyCommand == Te::RANDOM3) {
        enemyCommand = anyOf(PLAIN_SIGNS, random_);
    } else if (enemyCommand == Te::RANDOM2) {
        std::vector<Te>& pair = battletask_enemyCommandSelect_te2;
        // The pair is settled once and kept for the rest of the fight. A te_type list that does
        // not hold exactly two signs is passed over for a drawn pair.
        if (pair.empty()) pair = commands_.te_type.size() == 2 ? commands_.te_type : drawSignPair(random_);
        enemyCommand = anyOf(pair, random_);
    }
}

void TowerFight::changeCommands() {
    if (usesAbility(Ability::TE_CHANGE_BRAVE, true)) {
        braveCommand = drawOtherThan(braveCommand, {PLAIN_SIGNS.begin(), PLAIN_SIGNS.end()});
        const std::string& hero = nameOf(Target::BRAVE);
        const Phrase sign = signWord(braveCommand);
        say({hero + "は" + sign.japanese + "に変更された！", hero + " became " + sign.english + "!"});
    } else if (usesAbility(Ability::TE_CHANGE, true)) {
        enemyCommand = drawOtherThan(enemyCommand, commands_.te_type);
        const std::string& monster = nameOf(Target::ENEMY);
        const Phrase sign = signWord(enemyCommand);
        say({monster + "は" + sign.japanese + "に変更！", monster + " changed to " + sign.english + "!"});
    }
}

// A win refills the loss counter and takes one off the win counter; a loss does the reverse. Three
// losses bring hissatuCount from 3 to 0 and ready `SUPER`. A fourth makes it -1, which still
// counts as ready, but a plain win or a draw puts it back to 3 and the unused special is gone.
void TowerFight::resolve() {
    if (!isPlainSign(braveCommand)) return resolveSpecial();
    if (braveCommand == enemyCommand) return resolveDraw();

    const bool won = braveCommand == winnerOver(enemyCommand);
    if (won) {
        bdSetWin();
        hissatuCount = HISSATU_MAX;
        --hissatu2Count;
    } else {
        bdSetLose();
        --hissatuCount;
        hissatu2Count = HISSATU2_MAX;
        // Reset here only for a loss. After a win the factor is still needed, and
        // battletask_damage resets it once the blow is worked out.
        bravePower = 1;
    }
    const Target winner = won ? Target::BRAVE : Target::ENEMY;
    const Target loser = won ? Target::ENEMY : Target::BRAVE;
    switch (won ? braveCommand : enemyCommand) {
        case Te::GUARD: return counter(winner, loser);
        case Te::ATTACK: return strike(winner, loser);
        default: return cast(winner, loser);
    }
}

// A special wins whatever sign the monster chose. It refills only its own counter and leaves the
// other streak as it was.
void TowerFight::resolveSpecial() {
    const std::string& monster = nameOf(Target::ENEMY);
    bdSetWin();
    if (braveCommand == Te::SUPER) {
        hissatuCount = HISSATU_MAX;
        say({monster + "の全ての行動は粉砕された！！", "All action of" + monster + " destroyed!!"},
            {.target = Target::ENEMY, .effect = Effect::HISSATU});
    } else {
        hissatu2Count = HISSATU2_MAX;
        say({monster + "の全ての行動は超絶粉砕！！", "All action of" + monster + " ultra destroyed!!"});
        say({"青い炎が全てを呑み込んだ！！", "Blue flame burned everything!!"},
            {.target = Target::ENEMY, .effect = Effect::HISSATU2});
    }
    battletask_damage(Target::ENEMY);
}

void TowerFight::resolveDraw() {
    bdSetDraw();
    hissatuCount = HISSATU_MAX;
    hissatu2Count = HISSATU2_MAX;
    // Two draws take the factor from 1 to 2. It then holds until the hero lands a blow or loses an
    // exchange.
    bravePower += POWER_PER_DRAW;

    const TowerStep clash{.target = Target::ALL, .effect = Effect::AIKO};
    if (braveCommand == Te::ATTACK) return say({"互いの攻撃は弾け飛んだ！！", "Attacks each other was cancel!"}, clash);
    if (braveCommand == Te::GUARD) return say({"互いに様子を見ている…！", "Neither move....!"}, clash);
    say(castLine(nameOf(Target::BRAVE)));
    say(castLine(nameOf(Target::ENEMY)));
    say({"互いの呪文は弾け飛んだ！！", "Magic each other was cancel!"}, clash);
}

void TowerFight::counter(Target winner, Target loser) {
    say({nameOf(winner) + "のカウンターが炸裂！", nameOf(winner) + " Counter attacks!"});
    battletask_ability_power();
    say({nameOf(loser) + "の攻撃はいなされた！", "Attacks of " + nameOf(loser) + " canceled!"},
        {.target = loser, .effect = Effect::SHIELD});
    battletask_damage(loser);
}

// Against the hero, the line and the slash share one step. Against the monster the slash comes
// later, so that the critical word and an ability line are shown before it.
void TowerFight::strike(Target winner, Target loser) {
    const Phrase silenced{nameOf(loser) + "の詠唱は妨害された！", "Chanting of " + nameOf(loser) + " canceled!"};
    const TowerStep slash{.target = loser, .effect = Effect::SWORD};
    say({nameOf(winner) + "の攻撃が放たれる！", "Attacks of " + nameOf(winner) + " hitted!"});
    if (loser == Target::BRAVE) {
        battletask_ability_power();
        say(silenced, slash);
        return battletask_damage(loser);
    }
    say(silenced);
    const bool critical = heroRolls(BraveDataLib::Para::MINIBATTLE_CRITICAL);
    if (critical) say(criticalText(), {.seID = TowerSe::CRITICAL});
    battletask_ability_power();
    steps_.push_back(slash);
    battletask_damage(loser, critical);
}

void TowerFight::cast(Target winner, Target loser) {
    const Phrase shattered{nameOf(loser) + "の防御は粉砕された！", "Guard of " + nameOf(loser) + " destroyed!"};
    const TowerStep flames{.target = loser, .effect = Effect::MAGIC};
    say(castLine(nameOf(winner)));
    if (loser == Target::ENEMY) {
        battletask_ability_power();
        say(shattered, flames);
        return battletask_damage(loser);
    }
    say(shattered);
    battletask_ability_power();
    // A dodge ends the exchange without damage, yet resolve has already counted a loss: the factor
    // is back at 1 and hissatuCount has gone down.
    if (heroRolls(BraveDataLib::Para::MINIBATTLE_AVOID)) {
        return say({nameOf(loser) + "はかろうじて回避した！", nameOf(loser) + " avoided!"}, {.seID = TowerSe::MISS});
    }
    steps_.push_back(flames);
    battletask_damage(loser);
}

void TowerFight::battletask_ability_power() {
    if (!usesAbility(Ability::POWERUP, false)) return;
    // Adds the monster's own power once more, so 40 becomes 80. Only blows at the hero read
    // enemy_power.
    enemy_power = safeAdd(enemy_power, enemyCharaData.getPara(CharacterData::Para::POWER));
}

void TowerFight::battletask_ability_guard() {
    if (!usesAbility(Ability::GUARDUP, false)) return;
    enemy_guard = safeAdd(enemy_guard, enemyCharaData.getPara(CharacterData::Para::GUARD));
}

void TowerFight::battletask_damage(Target target, bool critical) {
    const bool to_hero = target == Target::BRAVE;
    // Has to come before the reset of bravePower below, because heroDamage multiplies by it.
    const int damage = to_hero ? enemy_power : heroDamage(critical);
    (to_hero ? *braveCharaData : enemyCharaData).damage(damage);
    say(damageText(nameOf(target), damage), {.damage = damage, .target = target});
    if (!to_hero) bravePower = 1;
}

// With power 40 and a factor of 1.5, a plain blow does 60, a critical 100, since it adds 1 to the
// factor, and `SUPER` 300. `SUPER2` ignores power: against 250 HP it does 250, or 249 when its
// roll of 80 fails, which leaves the monster with 1.
int TowerFight::heroDamage(bool critical) {
    if (braveCommand == Te::SUPER2) return enemyCharaData.getHp() - (random_.chance(SUPER2_KILL_CHANCE) ? 0 : 1);
    const auto power = static_cast<float>(braveCharaData->getPara(CharacterData::Para::POWER));
    const int blow = truncToInt(power * (bravePower + (critical ? 1.0f : 0.0f)));
    return braveCommand == Te::SUPER ? safeMul(blow, SUPER_FACTOR) : blow;
}

void TowerFight::finishExchange() {
    const std::string& monster = nameOf(Target::ENEMY);
    if (braveCharaData->isDead()) {
        say(downLine(nameOf(Target::BRAVE)), {.textTapOn = true});
        steps_.push_back({.nextScene = TowerScene::LOSE});
    } else if (enemyCharaData.isDead()) {
        const TowerScene next = sceneAfterWin();
        say(downLine(monster), {.textTapOn = true});
        // An ordinary win plays the plain fall; the halfway and last floors play the other one.
        steps_.push_back(
            {.wait = FALL_SECONDS, .enemyDieEf = next == TowerScene::WIN, .enemyDieEf2 = next != TowerScene::WIN});
        steps_.push_back({.nextScene = next});
    } else {
        // Rolled only when both still stand, which includes the end of a draw.
        if (usesAbility(Ability::RECOVER, true)) {
            // A maximum of 220 heals 33. A maximum of 5 gives 0.75, which is cut to 0 and lifted
            // to 1.
            const int healed = std::max(1, truncToInt(static_cast<float>(enemyCharaData.getHpMax()) * RECOVER_SHARE));
            enemyCharaData.addPara(CharacterData::Para::HP, healed);
            const std::string amount = std::to_string(healed);
            say({monster + "はHPが" + amount + "回復した！", monster + " recoverd Hp " + amount + "!"},
                {.recover = healed, .target = Target::ENEMY});
        }
        steps_.push_back({.textTapOn = true, .nextScene = TowerScene::COMMAND});
    }
}

TowerScene TowerFight::sceneAfterWin() const {
    // A mimic is fought at the level of the floor above, but never stands in for that floor's boss.
    if (isMimic()) return TowerScene::WIN;
    if (floor == MINIGAME_FLOORS) return TowerScene::CLEAR;
    return floor == MINIGAME_FLOORS / 2 ? TowerScene::WIN50 : TowerScene::WIN;
}

// A step names a single owner, so an outcome takes one step for each side.
void TowerFight::bdSetWin() {
    steps_.push_back({.owner = Target::BRAVE, .teWin = true});
    steps_.push_back({.owner = Target::ENEMY, .teLose = true});
}

void TowerFight::bdSetLose() {
    steps_.push_back({.owner = Target::BRAVE, .teLose = true});
    steps_.push_back({.owner = Target::ENEMY, .teWin = true});
}

void TowerFight::bdSetDraw() {
    steps_.push_back({.owner = Target::BRAVE, .teDraw = true});
    steps_.push_back({.owner = Target::ENEMY, .teDraw = true});
}

}  // namespace quib
