#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "battle/rules/action.h"
#include "battle/rules/commands.h"
#include "battle/rules/turn.h"
#include "battle/tactics.h"
#include "support/driver.h"

namespace quib::Battle {

/// After its script it always rolls the highest number, so that nothing short of certain happens.
struct Unlucky : ScriptedRandom {
    int range(int low, int high) override { return rolls.empty() ? high - 1 : ScriptedRandom::range(low, high); }
};

/// A battle with no screen, in which everyone has round numbers and a test brings the item rows that it needs.
class BattleRules : public testing::Test {
protected:
    using Para = CharacterData::Para;
    using Skill = ItemDataLib::ParaSkill;
    using Item = ItemDataLib::ParaItem;
    using Equip = ItemDataLib::ParaItemEq;
    using SkillType = ItemDataLib::SkillType;
    using Abnormal = CharaD::Abnormal;
    using Element = CharaD::Element;
    using Ability = CharaD::Ability;
    /// Takes any enumerator or number.
    using Value = MyDataLib::Column;
    using Cells = std::vector<std::pair<Value, Value>>;

    /// Rolls that make a chance come up, and fail.
    static constexpr int YES = 0, NO = 99;

    /// Heroes called Ann, Bob and so on. Everyone has 1000 HP and SP, a power of 100, no guard and a speed of 10.
    void begin(Mode mode, int heroes = 1, Random* generator = nullptr) {
        SaveData::english = true;
        random.rolls.clear();
        sd.brave.clear();
        for (int i = 0; i < heroes; ++i) {
            CharacterData& c = *addVeteran(sd, 1).cData;
            c.name = std::array{"Ann", "Bob", "Cy"}.at(i);
            round(c);
        }
        field.emplace(mode, items, enemies, generator ? *generator : random);
        field->makeCharacter(sd);
        for (CharaD& chara : field->list_c) round(*chara.c);
    }

    int addSkill(const Cells& cells) { return addRow({{ItemDataLib::Para::TYPE, ItemDataLib::Type::SKILL}}, cells); }
    int addItem(const Cells& cells) { return addRow({}, cells); }
    /// One plain hit on one foe. Each hit rolls for a critical and then for a miss.
    int addAttack(Cells cells = {}) {
        cells.insert(
            cells.begin(),
            {{Skill::TARGET, Target::ENEMY}, {Skill::ATTACK_PER, 100}, {Skill::ATTACK_NUM, 1}, {Skill::MISS_PER, 1}});
        return addSkill(cells);
    }
    void carry(CharaD& chara, int id, int count = 1) {
        chara.items.push_back({id, count});
        chara.setEquip();
    }
    /// Equipment with no power of its own, whose ability always works.
    int addCharm(Ability ability, int chance = 100) {
        return addItem({{Equip::TYPE, ItemDataLib::ItemType::ARMOUR},
                        {Equip::ABILITY2_ID, ability},
                        {Equip::ABILITY2_PER, chance}});
    }

    CharaD& hero(int index = 0) { return field->list_c.at(index); }
    CharaD& boss() { return field->list_c.at(field->partyNum); }
    static void set(CharaD& chara, Para slot, int value) { chara.c->setPara(slot, value); }

    /// Resolves an action with those rolls, and returns its English lines after the first.
    std::vector<std::string> act(CharaD& actor, int id, std::vector<int> targets, std::deque<int> rolls = {}) {
        actor.skill = id;
        actor.targets = std::move(targets);
        random.rolls = std::move(rolls);
        steps = Action::resolve(*field, actor);
        EXPECT_THAT(random.rolls, testing::IsEmpty()) << "rolls were left over";
        std::vector<std::string> said = lines(steps);
        said.erase(said.begin());
        return said;
    }
    /// The HP that an attack takes.
    int damage(CharaD& actor, int id, CharaD& target, std::deque<int> rolls = {}) {
        const int before = target.c->getHp();
        act(actor, id, {target.index}, std::move(rolls));
        return before - target.c->getHp();
    }
    static std::vector<std::string> lines(const Steps& shown) {
        std::vector<std::string> said;
        for (const BattleD& step : shown) {
            if (step.hasText()) said.push_back(step.text.english);
        }
        return said;
    }

    Driver driver;
    ItemDataLib items;
    EnemyDataLib enemies;
    SaveData sd;
    Unlucky random;
    std::optional<Field> field;
    /// Of the last action.
    Steps steps;

private:
    static void round(CharacterData& c) {
        for (const Para slot : {Para::HPMAX, Para::HP, Para::SPMAX, Para::SP}) c.setPara(slot, 1000);
        c.setPara(Para::POWER, 100);
        c.setPara(Para::GUARD, 0);
        c.setPara(Para::SPEED, 10);
    }

    int addRow(Cells cells, const Cells& more) {
        cells.insert(cells.end(), more.begin(), more.end());
        std::vector<int> row(items.columnCount());
        const int id = row.front() = 20000 + items.rowCount();
        for (const auto& [column, value] : cells) row.at(column.index) = value.index;
        std::string table = world().resources.text("data/item");
        for (const int cell : row) table += std::to_string(cell) + "\t";
        table.back() = '\n';
        world().resources.addText("data/item", table);
        items = ItemDataLib();
        return id;
    }
};

}  // namespace quib::Battle
