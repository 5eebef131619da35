#pragma once

#include "state/my_data_lib.h"

// The tables of the home screen, the boss battle and the menus. A `Para` names the columns of its table in order.

namespace quib {

/// Items, equipment and skills. From column 8 on, a row has the columns of its own kind.
class ItemDataLib : public NamedDataLib {
public:
    enum class Para { ID, NAME, NAMEEN, DESCRIPTION, DESCRIPTION_EN, MEMO, TYPE, ICONID };
    enum class ParaItem { TYPE = 8, TARGET, RECOVER_PER, RECOVER_PER_SP, DEAD, ABNORMAL };
    enum class ParaItemEq {
        TYPE = 8,
        ATTACK_PER,
        GUARD_PER,
        ELEMENT,
        ABILITY1_ID,
        ABILITY1_PER,
        ABILITY1_HAVE,
        ABILITY2_ID,
        ABILITY2_PER,
        ABILITY2_HAVE,
        ABILITY3_ID,
        ABILITY3_PER,
        ABILITY3_HAVE
    };
    enum class ParaSkill {
        TYPE_MAGIC = 8,
        EFFECT_ID,
        EFFECT_KEEP,
        EFFECT_MINE,
        TARGET,
        TYPE,
        ELEMENT,
        CRITICAL_PER,
        ATTACK_PER,
        ATTACK_NUM,
        ATTACK_ABNORMAL,
        MISS_PER,
        GURDDAMAGE_PER,
        ACCUMLATE,
        TARGET_ALL_NUM,
        ATTACK_UP_NUM,
        ITEM_ID,
        ITEM_NUM,
        RECOVER_PER,
        SUMMON_ID,
        SP_LV,
        SP_NUM,
        SKILL_TYPE
    };

    /// The values of `Para::TYPE`.
    enum class Type { ITEM, SKILL };
    /// The values of `ParaItem::TYPE`, which is `ParaItemEq::TYPE` too.
    enum class ItemType { CONSUMABLE, WEAPON, ARMOUR };
    enum class Ability { NONE, DAMAGEUP, NONE2, TOALL, GUARD, RECOVER, RECOVER_AB, RECOVER2 };
    enum class SkillType { ATTACK, RECOVER, NEXTTURNUP, TOALL, ATTACKUP, ITEM, SUMMON, NONE, PROTECT, GUARD, ESCAPE };
    /// `Battle::Battle::Target`. `PARTY` is the actor's own side, whichever that is.
    enum class Target { PARTY, PARTY_ALL, ENEMY, ENEMY_ALL, MYSELF, NONE };
    /// `Battle::Battle::CharaD::Element`.
    enum class Element { NONE, FIRE, THUNDER, WATER };
    /// `Battle::Battle::CharaD::Abnormal`: an ailment.
    enum class Abnormal { NONE, POISON, PARALYSIS, WEAKENING, FLAME };

    ItemDataLib() : NamedDataLib("data/item") {}

    Phrase description(int id) const { return phrase(id, Para::DESCRIPTION, Para::DESCRIPTION_EN); }
    bool isSkill(int id) const { return as<Type>(id, Para::TYPE) == Type::SKILL; }
    /// A weapon or an armour.
    bool isEquipment(int id) const;
    /// 0 unless the row is equipment with that ability.
    int getAbilityPer(int id, Ability ability) const;
    /// What a skill costs: a `num`-th of the SP of a hero of level `lv`, and nothing when `num` is 0.
    static int makeSPValue(int lv, int num);
};

/// The quests: where and when each appears, and what it pays.
class QuestDataLib : public NamedDataLib {
public:
    enum class Para {
        ID,
        NAME,
        NAMEEN,
        DESCRIPTION,
        DESCRIPTIONEN,
        MEMO,
        TYPE,
        TYPE2,
        ALLAREA,
        AREA,
        STARTAREA,
        ENDAREA,
        WHEN,
        NEEDLEVEL,
        SUCCESS,
        DANGER,
        GETLEVEL,
        GETSINDO,
        MULTIPLE,
        APPEARPROBABILITY,
        GETITEMMAXNUM,
        GETITEM,
        DAYAPPEAR,
        EVENTID,
        SCENARIOID,
        QUESTID1,
        SUCCESSNUM1,
        CHALLEMGENUM1,
        FAILURENUM1,
        QUESTID2,
        SUCCESSNUM2,
        CHALLEMGENUM2,
        FAILURENUM2,
        BRAVEID,
        SECRETBOSSQUEST
    };

    /// The values of `TYPE`. `KING` is one of the four kings.
    enum class Type { PROGRESS, LEVEL, BOSS, KING, ITEM, MAO, DAIMAO, VELMO, OTHER };
    /// The values of `TYPE2`.
    enum class Type2 { NORMAL, BONUS, SUPER_BONUS, SKULL, RARE, SUPER_RARE };
    /// The values of `WHEN`: the phase of the story, by the last boss beaten in this run.
    enum class When { ANY, BEFORE_MAO, AFTER_MAO, AFTER_DAIMAO, AFTER_VELMO, NEVER };

    QuestDataLib() : NamedDataLib("data/quest") {}

    /// The kind of boss that waits at a boss point.
    static bool guardsRoad(Type type) { return type == Type::BOSS || type == Type::KING || type == Type::MAO; }

    Phrase description(int id) const { return phrase(id, Para::DESCRIPTION, Para::DESCRIPTIONEN); }
};

/// The hero types, by `CharacterData::BraveID`, with their bonus chances in the tower.
class BraveDataLib : public NamedDataLib {
public:
    enum class Para { ID, NAME, NAMEEN, MEMO, MINIBATTLE_CRITICAL, MINIBATTLE_AVOID };

    BraveDataLib() : NamedDataLib("data/brave") {}
};

/// The abilities of the hero types, by `CharacterData::BraveID`. The columns from `LUCKY` on hold their values.
class BraveMeritDataLib : public MyDataLib {
public:
    enum class Para {
        ID,
        NAME,
        MEMO,
        LUCKY,
        GOD,
        QUEST,
        TAPLEVEL,
        LUCKYTIME,
        GODTIME,
        GODDESS,
        DUN_RICEBALL,
        DUN_NAKAMA
    };

    BraveMeritDataLib() { loadT("data/brave_merit_data"); }
};

/// The bosses, their parts and what they summon.
class EnemyDataLib : public NamedDataLib {
public:
    enum class Para {
        ID,
        NAME,
        NAMEEN,
        MEMO,
        IMG,
        LV,
        HP,
        SP,
        POWER,
        GUARD,
        SPEED,
        SKILL1,
        SKILL1_PER,
        SKILL2,
        SKILL2_PER,
        SKILL3,
        SKILL3_PER,
        SKILL4,
        SKILL4_PER,
        SKILL5,
        SKILL5_PER,
        WEAK_ELEMENT,
        WEAK_ABNORMAL
    };

    EnemyDataLib() : NamedDataLib("data/battle_enemy") {}
};

namespace Help {

/// The titles of the help page sets.
class DataLib : public NamedDataLib {
public:
    enum class Para { ID, NAME, NAMEEN, MEMO };

    DataLib() : NamedDataLib("data/helpData") {}
};

}  // namespace Help

namespace Story::Select {

/// The titles of the stories.
class Lib : public NamedDataLib {
public:
    enum class Para { ID, NAME, NAMEEN, MEMO };

    Lib() : NamedDataLib("data/storySelectData") {}
};

}  // namespace Story::Select

}  // namespace quib
