/*
 * Chooses commands for heroes and plays whole battles with them on the rules alone. chooseCommand
 * answers for one hero: three of the tactics return a set kind of command, while the sensible one
 * builds an Options, which looks for aid to give and strikes when there is none. fight repeats
 * turns with such choices until somebody wins or escapes. The remaining functions tie a boss to
 * its level, card and items, and prepare save data to meet it with.
 */
#include "battle/tactics.h"

#include <algorithm>
#include <map>
#include <optional>

#include "battle/rules/commands.h"
#include "battle/rules/turn.h"
#include "state/game_data.h"

namespace quib::Battle {
namespace {

using Para = CharacterData::Para;
using Item = ItemDataLib::ParaItem;
using Skill = ItemDataLib::ParaSkill;
using SkillType = ItemDataLib::SkillType;
using Side = CharaD::Type;

// Shares of the maximum, from 0 to 1. Below them an ally is worth healing, and the hero looks for
// something to restore his own SP.
constexpr double LOW_HP = 0.6;
constexpr double LOW_SP = 0.2;

// The divisor is at least 1, so a maximum of 0 gives no division by zero.
double share(const CharaD& chara, Para slot, Para maximum) {
    return chara.c->getPara(slot) / std::max(1.0, static_cast<double>(chara.c->getPara(maximum)));
}

/// What one hero could do, weighed by the item table alone.
class Options {
public:
    // The usable commands are worked out once, from the SP at this moment, so an Options serves a
    // single decision. It keeps references and must not outlive the field.
    Options(const Field& field, const CharaD& hero)
        : field_(field), lib_(field.lib_i), hero_(hero), ids_(usableCommands(lib_, hero.items, hero.c->getSp())) {}

    std::optional<Command> aid() const {
        if (hero_.isAbnormal(CharaD::Abnormal::POISON) || hero_.isAbnormal(CharaD::Abnormal::FLAME)) {
            // The 1 lets a cure that heals nothing still count, as best() turns down a worth of 0.
            // A cure that also restores 30 is worth 31 and wins.
            const auto cure = [&](int id) { return item(id, Item::ABNORMAL) ? 1 + healing(id) : 0; };
            if (const auto command = best(cure, hero_.index)) return command;
        }
        for (int index = 0; index < field_.partyNum; ++index) {
            const CharaD& ally = field_.list_c[index];
            // The fallen have a share of 0 and so come up here too, but for them only something
            // that revives has any worth.
            if (share(ally, Para::HP, Para::HPMAX) >= LOW_HP || isLookedAfter(index)) continue;
            const auto heal = [&](int id) { return ally.isAlive() || revives(lib_, id) ? healing(id) : 0; };
            if (const auto command = best(heal, index)) return command;
        }
        if (share(hero_, Para::SP, Para::SPMAX) >= LOW_SP) return std::nullopt;
        return best([&](int id) { return item(id, Item::RECOVER_PER_SP); }, hero_.index);
    }

    Command strike() const {
        const std::vector<int> foes = field_.reachable(Side::ENEMY);
        const bool hovering = field_.mode == Mode::VELMO && field_.velmo_s == VelmoS::APPEAR;
        const auto hp = [&](int index) { return field_.list_c[index].c->getHp(); };
        const auto might = [&](int id) {
            if (!isSkillOf(id, SkillType::ATTACK)) return 0;
            // Spreading damage is worth less than finishing one foe.
            const int halves = targetOf(lib_, id) == Target::ENEMY_ALL ? static_cast<int>(foes.size()) : 2;
            // Against 3 foes, a spread hit of 100 is worth 300, and so is a single one of 150.
            // With equal worth the earlier command wins.
            return lib_.get(id, Skill::ATTACK_PER) * lib_.get(id, Skill::ATTACK_NUM) * halves;
        };
        // Relies on the usable commands holding an attack skill with some worth, and on at least
        // one reachable foe.
        return *best(might, hovering ? foes.front() : std::ranges::min(foes, {}, hp));
    }

private:
    template <class Worth>
    std::optional<Command> best(const Worth& worth, int target) const {
        const int id = std::ranges::max(ids_, {}, worth);
        if (worth(id) <= 0) return std::nullopt;
        return Command{id, targetOf(lib_, id) == Target::MYSELF ? hero_.index : target};
    }

    bool isSkillOf(int id, SkillType kind) const {
        return lib_.isSkill(id) && lib_.as<SkillType>(id, Skill::SKILL_TYPE) == kind;
    }
    int item(int id, Item column) const { return lib_.isSkill(id) ? 0 : lib_.get(id, column); }
    int healing(int id) const {
        return isSkillOf(id, SkillType::RECOVER) ? lib_.get(id, Skill::RECOVER_PER) : item(id, Item::RECOVER_PER);
    }
    // True when a hero or enemy with a command already aims at this ally, so that two heroes do
    // not heal the same one.
    bool isLookedAfter(int ally) const {
        return std::ranges::any_of(field_.list_c, [&](const CharaD& other) {
            return other.skillOK && std::ranges::count(other.targets, ally) > 0;
        });
    }

    const Field& field_;
    const ItemDataLib& lib_;
    const CharaD& hero_;
    std::vector<int> ids_;
};

}  // namespace

Command chooseCommand(const Field& field, int hero, Tactics tactics) {
    if (tactics == Tactics::FLEE) return {skill::ESCAPE};
    if (tactics == Tactics::GUARD_ONLY) return {skill::GUARD};
    // The first reachable foe is the body while it can be reached; when Velmo hides, it is a
    // summon.
    if (tactics == Tactics::ATTACK_ONLY) return {skill::ATTACK, field.reachable(Side::ENEMY).front()};
    const Options options(field, field.list_c[hero]);
    const auto aid = options.aid();
    return aid ? *aid : options.strike();
}

Win fight(Field& field, Tactics tactics) {
    while (true) {
        clearCommands(field);
        for (const int hero : waitingHeroes(field)) {
            const Command command = chooseCommand(field, hero, tactics);
            // Given at once and not after the loop, so that the next hero's choice sees whom this
            // one looks after.
            giveCommand(field, hero, command.id, command.target);
        }
        Turn turn(field);
        turn.enemySetting();
        turn.makeOrder();
        for (auto next = turn.next(); next != Turn::Next::TURNEND; next = turn.next()) {
            if (next != Turn::Next::ACTION) return next == Turn::Next::VICTORY ? Win::WIN : Win::LOSE;
            if (std::ranges::count(turn.make(), Scene::ESCAPE, &BattleD::scene) > 0) {
                return field.velmo_escape ? Win::ESCAPE_VELMO : Win::ESCAPE;
            }
        }
        turn.end();
    }
}

int suitedLevel(Mode mode) {
    return mode == Mode::MAO ? 200'000 : mode == Mode::DAIMAO ? 1'000'000 : 3'000'000;
}

int cardOf(Mode mode) {
    return mode == Mode::MAO ? 244 : mode == Mode::DAIMAO ? 429 : 430;
}

void gatherItems(SaveData& sd, Mode mode) {
    using Quest = QuestDataLib::Para;
    const int last_quest = mode == Mode::MAO ? 300 : mode == Mode::DAIMAO ? 330 : 400;
    const QuestDataLib quests;
    std::map<int, int> counts;
    for (const int id : quests.ids()) {
        const int item = quests.get(id, Quest::GETITEM);
        // Keeps the largest amount, not the sum: quests that pay 3 and 5 of one item give 5.
        if (id <= last_quest && item > 0) counts[item] = std::max(counts[item], quests.get(id, Quest::GETITEMMAXNUM));
    }
    auto& items = sd.brave.at(sd.braveActiveIndex)->items;
    items.clear();
    for (const auto& [item, count] : counts) items.push_back({item, count});
}

BraveData& addVeteran(SaveData& sd, int level, CharacterData::BraveID type) {
    BraveData& hero = *sd.brave.emplace_back(GameData::makeNewBraveData(type));
    hero.lv = level;
    hero.cData->setPara(Para::LV, level);
    // The level must be set before this, and the healing comes after it, to fill the HP up to the
    // new maximum.
    hero.cData->enableLvToPara();
    hero.cData->recoverHpPer(100);
    return hero;
}

}  // namespace quib::Battle
