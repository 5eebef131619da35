#pragma once

#include "engine/random.h"
#include "state/my_data_lib.h"

// The tables of the tower, the pub and the cave. A `Para` names the columns of its table in order.

namespace quib {

/// The element of a creature, in the cave and on its pub card alike.
enum class MonsterElement { NONE, FIRE, WATER, GROUND, LIGHT, DARK };

/// The tower's monsters.
class MiniBattleDataLib : public NamedDataLib {
public:
    enum class Para {
        ID,
        NAME,
        NAMEEN,
        MEMO,
        APPEARF,
        TE_NUM,
        TE_TYPE_NUM,
        TE_ORDER,
        TE_CONTINUITY_NUM,
        RANDOMP_NUM,
        RANDOMP_TYPE,
        ATTACK_NUM,
        DIFENSE_NUM,
        ABILITY_ID,
        ABILITY_PER,
        BONUS,
        BOSS,
        MIMIC
    };
    enum class Ability { NONE, RECOVER, GUARDUP, POWERUP, TE_CHANGE, TE_CHANGE_BRAVE };

    static constexpr const char* ABILITY_NAME[] = {"", "ﾘｶﾊﾞｰ", "ｶﾞｰﾄﾞｱｯﾌﾟ", "ﾌﾞﾚｰﾄﾞｱｯﾌﾟ", "ﾁｪﾝｼﾞ", "ﾁｪﾝｼﾞ改"};
    static constexpr const char* ABILITY_NAMEEN[] = {"", "Recover", "GuardUp", "BladeUp", "Change", "Change2"};

    explicit MiniBattleDataLib(const std::string& path) : NamedDataLib(path) {}

    static Phrase abilityName(Ability ability);
    /// A random monster for the floor, never a boss. An error when the floor has none.
    int getMonsterID(int f, Random& random) const;
};

/// The pub's cards.
class MiniCardDataLib : public NamedDataLib {
public:
    enum class Para {
        ID,
        NAME,
        NAMEEN,
        MEMO,
        APPEARF,
        GACHAPER,
        RARE,
        HPNUM,
        POWERNUM,
        ELEMENT,
        ABILITY_ID,
        ABILITY_PER
    };
    using Element = MonsterElement;

    MiniCardDataLib() : NamedDataLib("data/pub_card") {}
};

/// The cave's floors in blocks of ten. A row's id is the last floor of its block.
class MiniDungeonDungeonDataLib : public MyDataLib {
public:
    enum class Para {
        FLOOR,
        MEMO,
        GIMMICK_STEPS,
        GIMMICK_POISON,
        GIMMICK_DARK,
        GIMMICK_DEVIL,
        BOSS,
        MONSTER1,
        MONSTER2,
        MONSTER3,
        MONSTER4,
        MONSTER5
    };

    MiniDungeonDungeonDataLib() { loadT("data/dungeon_dungeon"); }

    /// These two take any floor of a block.
    int get(int f, Column column) const { return MyDataLib::get(fToID(f), column); }
    const Cell& getS(int f, Column column) const { return MyDataLib::getS(fToID(f), column); }
    /// 0 above the last floor.
    static int fToID(int f);
};

/// The cave's monsters, as enemies and as members of the party.
class MiniDungeonMonsterDataLib : public NamedDataLib {
public:
    enum class Para {
        ID,
        NAME,
        NAMEEN,
        MEMO,
        ELEMENT,
        HPNUM,
        POWERNUM,
        HPNUM_PARTY,
        POWERNUM_PARTY,
        BONUS,
        METAL,
        ONIGIRI_DROPPER,
        ONIGIRI_NUM,
        GOLD_PER,
        BEPARTY_PER,
        BEPARTY_ONIGIRIUP_PER,
        SKILL1,
        SKILL2,
        SKILL3,
        SKILL4,
        KEYMONSTER,
        DARKMONSTER,
        MIMIC,
        STATUE
    };
    using Element = MonsterElement;

    MiniDungeonMonsterDataLib() : NamedDataLib("data/dungeon_monster") {}
};

/// The skills of the cave's monsters.
class MiniDungeonSkillDataLib : public NamedDataLib {
public:
    enum class Para { ID, NAME, NAMEEN, MEMO, TYPE, PARAM };

    MiniDungeonSkillDataLib() : NamedDataLib("data/dungeon_skill") {}
};

}  // namespace quib
