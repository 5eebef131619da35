/*
 * Chooses what each living enemy does in a turn. `battle_enemy_AI` picks a skill, either fixed by
 * the phase of the battle or drawn from a weighted table, then derives the targets from that skill
 * and marks the enemy as ready. The tables are built anew for each choice, because they depend on
 * HP, on surviving parts and on free summon positions. Target kinds are read from the enemies'
 * side, so `PARTY` means their own.
 */
#include "battle/rules/enemy_ai.h"

#include <algorithm>

#include "battle/rules/commands.h"
#include "state/safe_math.h"

namespace quib::Battle {
namespace {

using Table = std::vector<SkillChance>;
using skill::ATTACK;

// At 30% of its HP or less, the weights shift. `selectSkillRancom` makes them relative: skill 1002
// has 10 of 240 above that line, about 4%, and 45 of 275 below it, about 16%.
Table maoTable(const CharacterData& mao) {
    if (mao.getHp() <= percentOf(30, mao.getHpMax())) {
        return {{ATTACK, 30}, {1000, 40}, {1001, 50}, {1002, 45}, {1003, 40}, {1004, 30}, {1005, 40}};
    }
    return {{ATTACK, 50}, {1000, 40}, {1001, 30}, {1002, 10}, {1003, 40}, {1004, 30}, {1005, 40}};
}

Table daimaoTable(Field& field) {
    const bool sword = field.part(enemy::SWORD).isAlive();
    const bool shield = field.part(enemy::SHIELD).isAlive();
    // The fallen parts decide the rest. With both alive the weights add up to 195; with both gone
    // the sword's own skills are out, the three other groups are in, and the total is 300, which
    // leaves the plain attack at 15%.
    Table table{{ATTACK, 45}};
    if (sword) table.insert(table.end(), {{2000, 40}, {2001, 40}, {2002, 40}, {2003, 30}});
    if (!sword) table.insert(table.end(), {{2005, 40}, {2006, 30}});
    if (!shield) table.insert(table.end(), {{2007, 40}, {2008, 35}, {2009, 30}});
    if (!sword && !shield) table.insert(table.end(), {{2010, 40}, {2012, 40}});
    return table;
}

/// For a part of the blue dragon in one of its three fighting stages.
Table velmoTable(const Field& field, int part) {
    using namespace skill;
    // Four free positions give 80 and one gives 20. With none free the weight is 0, so the entry
    // never comes up.
    const int call = 20 * field.battle_summmon_get_emptySlotNum();
    const Table tables[3][4]{
        {
            {{ATTACK, 50}, {FIRST_SUMMON, call}, {3010, 40}},
            {{ATTACK, 50}, {3005, 40}},
            {{ATTACK, 50}, {3002, 40}},
            {{ATTACK, 50}, {3020, 40}},
        },
        {
            {{ATTACK, 40}, {SECOND_SUMMON, call}, {3010, 40}, {3011, 40}, {3013, 35}},
            {{ATTACK, 40}, {3005, 35}, {3023, 40}, {3026, 40}},
            {{ATTACK, 40}, {3002, 35}, {3015, 40}, {3018, 40}},
            {{ATTACK, 40}, {3020, 35}, {3021, 40}, {SECOND_SUMMON, 10}},
        },
        {
            {{ATTACK, 40}, {THIRD_SUMMON, call}, {3010, 35}, {3011, 35}, {3012, 40}, {3013, 40}, {3014, 35}},
            {{ATTACK, 40}, {3005, 35}, {3023, 35}, {3026, 35}, {3025, 40}, {3027, 40}},
            {{ATTACK, 40}, {3002, 35}, {3015, 35}, {3018, 35}, {3017, 40}, {3019, 40}},
            {{ATTACK, 40}, {3020, 35}, {3021, 35}, {3022, 40}, {THIRD_SUMMON, 10}},
        },
    };
    // The stage picks the table and the part picks the row. This holds only while the three
    // fighting stages, and the ids of the four parts from `VELMO` on, are consecutive and in the
    // order of the rows. Any other phase would index outside the tables.
    return tables[static_cast<int>(field.velmo_s) - static_cast<int>(VelmoS::BATTLE1)][part - enemy::VELMO];
}

/// The skills of an enemy's own row, and the plain attack.
Table generalTable(const EnemyDataLib& lib_e, int id) {
    using enum EnemyDataLib::Para;
    const auto entry = [&](auto which, auto per) { return SkillChance{lib_e.get(id, which), lib_e.get(id, per)}; };
    // The plain attack's 50 lets the draw end even for an enemy whose own chances are all 0.
    return {entry(SKILL1, SKILL1_PER), entry(SKILL2, SKILL2_PER), entry(SKILL3, SKILL3_PER),
            entry(SKILL4, SKILL4_PER), entry(SKILL5, SKILL5_PER), {ATTACK, 50}};
}

int chooseForVelmo(Field& field, CharaD& part) {
    const bool body = part.isEnemy(enemy::VELMO);
    switch (field.velmo_s) {
        case VelmoS::NONE:
        // Only the body acts, and only in the very first turn; after that the dragon idles until
        // `Turn::end` changes the phase.
        case VelmoS::APPEAR: return body && field.turn == 0 ? skill::APPRAISE : skill::IDLE;
        case VelmoS::ESCAPE: return body ? skill::ESCAPE : skill::IDLE;
        case VelmoS::SUMMON:
            // After the first turn end of this phase the parts get no action at all, while the
            // summoned monsters go on choosing theirs.
            if (field.velmo_firstSummon) return NOBODY;
            part.targetOff = true;
            return skill::FIRST_SUMMON;
        default: return selectSkillRancom(velmoTable(field, part.c->ID), field.random);
    }
}

int chooseSkill(Field& field, CharaD& chara) {
    switch (chara.c->ID) {
        case enemy::MAO: return selectSkillRancom(maoTable(*chara.c), field.random);
        case enemy::DAIMAO: return selectSkillRancom(daimaoTable(field), field.random);
        case enemy::SWORD: return skill::IDLE;
        case enemy::VELMO:
        case enemy::HEAD:
        case enemy::WING:
        case enemy::TAIL: return chooseForVelmo(field, chara);
        // The shield and the summoned monsters come here too.
        default: return selectSkillRancom(generalTable(field.lib_e, chara.c->ID), field.random);
    }
}

std::vector<int> chooseTargets(Field& field, const CharaD& chara) {
    switch (const Target kind = targetOf(field.lib_i, chara.skill)) {
        // The sides are swapped: an enemy's `PARTY_ALL` reaches the enemies, and its `ENEMY_ALL`
        // the heroes.
        case Target::PARTY_ALL: return field.reachable(CharaD::Type::ENEMY);
        case Target::ENEMY_ALL: return field.reachable(CharaD::Type::PARTY);
        case Target::MYSELF: return {chara.index};
        default: {
            const int one = battle_enemy_AI_randomTarget(field, kind);
            return one == NOBODY ? std::vector<int>{} : std::vector{one};
        }
    }
}

}  // namespace

void battle_enemy_AI(Field& field, CharaD& chara) {
    if (chara.isHero() || !chara.isAlive()) return;
    chara.targets.clear();
    const int chosen = chooseSkill(field, chara);
    // `skillOK` stays as `clearCommands` left it, so the enemy gets no place in the turn.
    if (chosen == NOBODY) return;
    // Stored before the targets are chosen, because `chooseTargets` reads it.
    chara.skill = chosen;
    chara.targets = chooseTargets(field, chara);
    chara.skillOK = true;
}

// Each round draws an entry evenly and then tries its chance, so over many rounds an entry wins in
// proportion to `per`. The loop would never end if every chance were 0.
int selectSkillRancom(const std::vector<SkillChance>& table, Random& random) {
    while (true) {
        const SkillChance& entry = table[random.below(static_cast<int>(table.size()))];
        if (random.chance(entry.per)) return entry.id;
    }
}

int battle_enemy_AI_randomTarget(Field& field, Target kind) {
    constexpr int DRAWS = 50;
    if (kind != Target::PARTY && kind != Target::ENEMY) return NOBODY;
    const std::vector<int> wanted = field.reachable(kind == Target::PARTY ? CharaD::Type::ENEMY : CharaD::Type::PARTY);
    for (int draw = 0; draw < DRAWS; ++draw) {
        const int index = field.random.below(static_cast<int>(field.list_c.size()));
        // The search needs ascending indices, which `Field::indices` gives because it walks the
        // list in order.
        if (std::ranges::binary_search(wanted, index)) return index;
    }
    // Reached when 50 draws over the whole list have all missed. With one of eight combatants in
    // reach, that happens about once in 800 times.
    return wanted.empty() ? NOBODY : wanted.front();
}

}  // namespace quib::Battle
