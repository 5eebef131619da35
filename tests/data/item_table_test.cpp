/*
 * Checks the item table, which keeps the hero's items, equipment and skills below id 1000, the
 * enemies' skills above that and the battle commands from 10000. It also checks the enemy table,
 * whose rows name skills in the item table. Some tests go through the rows and ask whether each is
 * valid; others go through the rules and ask whether some row uses each. Skill rows and other rows
 * are read through different column enums, so the tests settle which kind a row is before they
 * read its type.
 */
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "data/table_check.h"
#include "data/word_cuts.h"
#include "state/tables.h"

namespace quib {
namespace {

using Para = ItemDataLib::Para;
using Item = ItemDataLib::ParaItem;
using Equipment = ItemDataLib::ParaItemEq;
using Skill = ItemDataLib::ParaSkill;
using SkillType = ItemDataLib::SkillType;
using Enemy = EnemyDataLib::Para;

constexpr int ESCAPE_COMMAND = 10000, ATTACK_COMMAND = 10001, GUARD_COMMAND = 10002;
constexpr int LAST_HIT_EFFECT = 11;
constexpr int MESSAGE_ROW_WIDTH = 50;

bool isHeroThing(int id) {
    return id < 1000;
}

// GoogleTest builds a new fixture for each test, so every test loads the table afresh.
class ItemTable : public Data {
protected:
    bool isSkill(int id, SkillType type) const {
        // The order matters: the type column is read only once the row is known to be a skill.
        return items.isSkill(id) && items.as<SkillType>(id, Skill::SKILL_TYPE) == type;
    }
    template <class Predicate>
    bool anyHeroThing(Predicate holds) const {
        return std::ranges::any_of(items.ids(), [&](int id) { return isHeroThing(id) && holds(id); });
    }

    // Must stay above check, which is built from it; members are initialised in the order of their
    // declaration.
    const ItemDataLib items;
    const TableCheck check{items};
};

TEST_F(ItemTable, TextsFitWhereTheyAreShown) {
    for (int id : items.ids()) {
        const std::string& english = items.text(id, Para::NAMEEN);
        // Measures the name inside a whole battle message. The fixed English words take 25
        // characters, which leaves 25 of the 50 for the name.
        for (const auto& [column, line] :
             {std::pair{Para::NAME, "ヴェルモの頭は" + items.text(id, Para::NAME) + "を唱えた！"},
              std::pair{Para::NAMEEN, "Deep devil lord chanted " + english + "!"}}) {
            check.expect(MyWork::lengthB(line) <= MESSAGE_ROW_WIDTH, id, column, "overflows a battle message");
        }
        if (isHeroThing(id)) {
            // The prefix is cut together with the name and shifts the places where the name
            // breaks, so the name cannot be tested alone.
            check.expect(cutsBetweenWords("Get " + english, 10), id, Para::NAMEEN, "is cut inside a word");
        }
        // The enemies' skills between the two ranges may go without a description.
        if (isHeroThing(id) || id >= ESCAPE_COMMAND) {
            check.expectText(id, Para::DESCRIPTION);
            check.expectText(id, Para::DESCRIPTION_EN);
        }
    }
}

TEST_F(ItemTable, EveryRowHasAnIconAndNoTwoShareOneOnTheSkillBar) {
    const std::filesystem::directory_iterator icons(world().folders.assets + "/img/Battle/icons");
    // Counting uses up the iterator, so this can be done only once. Every entry in the folder
    // counts, and the number becomes the highest icon id allowed.
    const auto icon_count = static_cast<int>(std::distance(begin(icons), end(icons)));
    std::set<int> on_the_bar;
    for (int id : items.ids()) {
        check.expectWithin(id, Para::ICONID, 1, icon_count);
        // Equipment and enemy skills may share icons; only the hero's other things and the
        // commands must differ from each other.
        if ((isHeroThing(id) && !items.isEquipment(id)) || id >= ESCAPE_COMMAND) {
            check.expect(on_the_bar.insert(items.get(id, Para::ICONID)).second, id, Para::ICONID, "is taken");
        }
    }
}

TEST_F(ItemTable, TheCommandsAndTheBossSkillsAreWhatTheBattleExpects) {
    check.expectRows(1000, 1005);
    check.expectRows(2000, 2013);
    check.expectRows(3000, 3027);
    // These ids are tied to a kind of skill, so a row may not change its kind even if it is valid
    // in itself. Each must also have 0 in SP_NUM.
    const std::pair<int, SkillType> fixed[] = {{ESCAPE_COMMAND, SkillType::ESCAPE}, {ATTACK_COMMAND, SkillType::ATTACK},
                                               {GUARD_COMMAND, SkillType::GUARD},   {2013, SkillType::ATTACK},
                                               {3009, SkillType::ATTACK},           {3006, SkillType::SUMMON},
                                               {3007, SkillType::SUMMON},           {3008, SkillType::SUMMON}};
    for (const auto& [id, type] : fixed) {
        check.expect(isSkill(id, type), id, Skill::SKILL_TYPE, "is not the kind that the battle uses it as");
        check.expectWithin(id, Skill::SP_NUM, 0, 0);
    }
}

TEST_F(ItemTable, EverySkillHasWhatItsKindNeeds) {
    for (int id : items.ids()) {
        if (!items.isSkill(id)) continue;
        // This is the widest range for any skill; the kinds below narrow it, power-ups to 0 to 4
        // and attacks to 2 or 3.
        check.expectWithin(id, Skill::TARGET, 0, 5);
        if (isSkill(id, SkillType::RECOVER)) check.expectWithin(id, Skill::RECOVER_PER, 1, 100);
        if (isSkill(id, SkillType::SUMMON)) check.expectWithin(id, Skill::SUMMON_ID, 1, 3);
        if (isSkill(id, SkillType::NEXTTURNUP)) {
            // Exactly 100 fails too, as it would add nothing.
            check.expect(items.get(id, Skill::ACCUMLATE) > 100, id, Skill::ACCUMLATE, "is no power-up");
            check.expectWithin(id, Skill::TARGET, 0, 4);
        }
        if (!isSkill(id, SkillType::ATTACK)) continue;
        check.expectWithin(id, Skill::TARGET, 2, 3);
        check.expectWithin(id, Skill::ATTACK_NUM, 1, 9);
        check.expectWithin(id, Skill::ELEMENT, 0, 3);
        check.expectWithin(id, Skill::ATTACK_ABNORMAL, 0, 4);
        // These two skills must use effect 1000 or 1001, while every other attack stays within 1
        // to LAST_HIT_EFFECT.
        const bool final_blast = id == 2013 || id == 3009;
        check.expectWithin(id, Skill::EFFECT_ID, final_blast ? 1000 : 1, final_blast ? 1001 : LAST_HIT_EFFECT);
    }
}

// Looks from the rules to the rows: each effect, element, ability and kind listed needs at least
// one hero thing, or the game would have a rule that the player never meets. A failure therefore
// names the rule and not a row.
TEST_F(ItemTable, HeroThingsCoverEveryRule) {
    using enum ItemDataLib::Ability;
    using ItemType = ItemDataLib::ItemType;
    const auto is = [&](int id, ItemType type) {
        return !items.isSkill(id) && items.as<ItemType>(id, Item::TYPE) == type;
    };
    for (Item effect : {Item::RECOVER_PER, Item::RECOVER_PER_SP, Item::DEAD, Item::ABNORMAL}) {
        EXPECT_TRUE(anyHeroThing([&](int id) { return is(id, ItemType::CONSUMABLE) && items.get(id, effect) > 0; }))
            << "no consumable uses column " << static_cast<int>(effect);
    }
    for (ItemType type : {ItemType::WEAPON, ItemType::ARMOUR}) {
        // Element 0 is not asked for, so weapons and armour need three elements each, six pairs in
        // all.
        for (int element = 1; element <= 3; ++element) {
            EXPECT_TRUE(anyHeroThing([&](int id) {
                return is(id, type) && items.get(id, Equipment::ELEMENT) == element;
            })) << "no equipment of kind "
                << static_cast<int>(type) << " has element " << element;
        }
    }
    for (auto ability : {DAMAGEUP, TOALL, GUARD, RECOVER, RECOVER_AB, RECOVER2}) {
        EXPECT_TRUE(anyHeroThing([&](int id) { return items.getAbilityPer(id, ability) > 0; }))
            << "no equipment has ability " << static_cast<int>(ability);
    }
    for (auto type :
         {SkillType::ATTACK, SkillType::RECOVER, SkillType::NEXTTURNUP, SkillType::TOALL, SkillType::ATTACKUP}) {
        EXPECT_TRUE(anyHeroThing([&](int id) { return isSkill(id, type); }))
            << "no hero skill is of kind " << static_cast<int>(type);
    }
}

TEST_F(ItemTable, EveryEnemyHasItsRowItsSkillsAndItsPicture) {
    const EnemyDataLib enemies;
    const TableCheck enemy_check(enemies);
    for (const auto& [first, last] : {std::pair{1, 1}, {5, 7}, {10, 13}, {50, 58}}) enemy_check.expectRows(first, last);
    for (int id : enemies.ids()) {
        enemy_check.expectWithin(id, Enemy::WEAK_ELEMENT, 0, 3);
        // Each skill slot takes two columns, hence the step of 2. The second column decides
        // whether the slot is in use; if it is 0, the skill id beside it is not checked.
        for (int skill = static_cast<int>(Enemy::SKILL1); skill <= static_cast<int>(Enemy::SKILL5); skill += 2) {
            if (enemies.get(id, skill + 1) > 0) enemy_check.expectRowOf(id, skill, items);
        }
        if (id < 50) continue;
        // The picture's number comes from the IMG column and not from the id, so enemies may share
        // one.
        enemy_check.expectSprite(id, Enemy::IMG, fmt::format("img/enemyL/dan_e{}@2x", enemies.get(id, Enemy::IMG)));
    }
}

}  // namespace
}  // namespace quib
