#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/vocabulary.h"
#include "engine/random.h"
#include "state/character_data.h"

namespace quib::Battle {

/// One combatant: a hero, a part of the boss or a summoned monster.
class CharaD {
public:
    enum class Type { NONE, PARTY, ENEMY };
    /// Being wet has a slot of its own, beside the other ailments.
    enum class Abnormal2 { NONE, WATER };
    using Abnormal = ItemDataLib::Abnormal;
    using Element = ItemDataLib::Element;
    using Ability = ItemDataLib::Ability;

    static constexpr std::array AbnormalName{"", "毒", "マヒ", "弱体化", "炎"};
    static constexpr std::array AbnormalNameEn{"", "Poison", "Paralysis", "Weakening", "Flame"};
    static constexpr std::array Abnormal2Name{"", "濡れ"};
    static constexpr std::array Abnormal2NameEn{"", "Water"};

    explicit CharaD(const ItemDataLib& item_table) : lib_i(&item_table) {}

    /// Its place among the combatants, which never changes.
    int index = NOBODY;
    Type type = Type::NONE;
    /// A hero's own record from the box, so what it spends here stays spent.
    std::shared_ptr<CharacterData> c;
    std::shared_ptr<BraveData> braveData;
    /// A copy of a hero's stock: a battle takes nothing from the box.
    std::vector<BattleItemData> items;

    /// An action is chosen for this turn.
    bool skillOK = false;
    int skill = NOBODY;
    std::vector<int> targets;
    /// A hero's place in the command order, from 0.
    int order = NOBODY;
    /// Out of reach, and idle.
    bool targetOff = false;
    bool skill_guard = false;

    /// The sums of the weapons' and the armours' percentages, as fractions.
    float equip_powerNum = 0;
    float equip_guardNum = 0;
    /// The demon lord has become angry.
    bool mao_wingopen = false;
    /// A boss body's final blast has been armed.
    bool bom = false;
    /// Where a summoned monster stands.
    int summon_pos_index = NOBODY;

    /// Each ailment comes with its chance of a cure at a turn end.
    Abnormal abnormal = Abnormal::NONE;
    int abnormal_per = 0;
    Abnormal2 abnormal2 = Abnormal2::NONE;
    int abnormal2_per = 0;

    void setBrave(int place, std::shared_ptr<BraveData> hero);
    void setEnemy(int place, std::shared_ptr<CharacterData> parameters);

    const std::string& name() const { return c->name; }
    bool isAlive() const { return !c->isDead(); }
    bool isHero() const { return type == Type::PARTY; }
    bool isEnemy(int id) const { return type == Type::ENEMY && c->ID == id; }
    bool isSummon() const { return summon_pos_index != NOBODY; }
    bool isBossBody() const { return isEnemy(enemy::MAO) || isEnemy(enemy::DAIMAO) || isEnemy(enemy::VELMO); }

    /// -1 when it is not carried.
    int getItemIndex(int itemid) const;
    int getItemNum(int itemid) const;
    void addItemNum(int itemid, int x);
    void setEquip();
    /// The ids of the equipment with that ability, in carried order.
    std::vector<int> getHaveAbilityEquip(Ability ability) const;
    /// Tries each piece with the ability in turn, and gives the id of the first whose chance comes up.
    std::optional<int> rollAbility(Ability ability, Random& random) const;
    bool isHaveElementWeapon(Element element) const { return carries(ItemDataLib::ItemType::WEAPON, element); }
    bool isHaveElementArmor(Element element) const { return carries(ItemDataLib::ItemType::ARMOUR, element); }

    bool isAbnormal() const { return abnormal != Abnormal::NONE; }
    bool isAbnormal(Abnormal asked) const { return abnormal == asked; }
    /// Also draws its chance of a cure.
    void setAbnormal(Abnormal ailment, Random& random);
    void recoverAbnormal();
    /// Rolls for a cure, and tells whether there was one.
    bool recoverAbnormalAuto(Random& random);

    bool isAbnormal2() const { return abnormal2 != Abnormal2::NONE; }
    bool isAbnormal2(Abnormal2 asked) const { return abnormal2 == asked; }
    void setAbnormal2(Abnormal2 ailment, Random& random);
    void recoverAbnormal2();
    bool recoverAbnormal2Auto(Random& random);

    /// A power-up, as a percentage. It lasts until the end of the turn after the one that set it.
    bool isNextUp() const { return nextUp_per > 0; }
    int getNextUp() const { return nextUp_per; }
    void setNextUp(int per);
    void upNextUp();
    void resetNextUp() { setNextUp(0); }
    void turnEnd();

    /// One point kinder than `Random::chance`: a chance of 0 still comes up once in a hundred.
    static bool kakuritu(int per, Random& random) { return per >= random.below(100); }

private:
    bool isOfKind(int itemid, ItemDataLib::ItemType kind) const;
    bool carries(ItemDataLib::ItemType kind, Element element) const;

    const ItemDataLib* lib_i;
    int nextUp_per = 0;
    int nextUp_turn = 0;
};

}  // namespace quib::Battle
