#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/per_world.h"
#include "foundation/my_work.h"
#include "state/slots.h"

namespace quib {

class JsonFields;

/// The parameters of any fighter: a hero, a boss, a monster or a pub card.
struct CharacterData {
    enum class Para { LV, HP, HPMAX, SP, SPMAX, POWER, GUARD, SPEED };
    /// The hero types. They are values of `ID`, so they compare with plain numbers.
    enum BraveID : int { BRAVE = 1000, BRAVE2, PENGUIN };

    static constexpr BraveID BRAVE_TYPES[] = {BRAVE, BRAVE2, PENGUIN};
    static constexpr int PARA_SLOTS = 20;

    /// The cap of the parameters that follow from the level.
    static inline int& PARA_VALUE_MAX = perWorld(9'999'999);
    static inline int& PARAMAX = perWorld(PARA_SLOTS);

    Slots<int> para = Slots<int>(PARA_SLOTS);
    std::string name = "勇者";
    /// A hero's shown name, which the player can change.
    std::string nameMemo = "勇者";
    /// The save guard's proof of the level: enciphered in `nameMemo2`, hashed in `nameMemo4`.
    std::string nameMemo2;
    std::string nameMemo3;
    std::string nameMemo4;
    /// A hero's `BraveID`; the table id of anything else.
    int ID = 0;
    /// Growth factors: a parameter is its factor x the level / 100.
    Slots<float> paraUp = Slots<float>(PARA_SLOTS);
    std::optional<MyWork::TilePos> minid_pos;
    bool minid_boss = false;
    int minid_onigiriPer = 0;
    int minid_same = 0;
    bool minid_guts = false;

    int getPara(Para slot) const { return para[slot]; }
    void setPara(Para slot, int value) { para[slot] = value; }
    /// No slot falls below 0, and HP and SP stop at their maximums.
    void addPara(Para slot, int amount);
    float getParaUp(Para slot) const { return paraUp[slot]; }
    void setParaUp(Para slot, float factor) { paraUp[slot] = factor; }

    int getHp() const { return getPara(Para::HP); }
    int getHpMax() const { return getPara(Para::HPMAX); }
    int getSp() const { return getPara(Para::SP); }
    bool isDead() const { return getHp() <= 0; }
    bool isHpMax() const { return getHp() >= getHpMax(); }
    void damage(int amount);
    void useSp(int amount);
    void recoverHpPer(int percent);
    void recoverSpPer(int percent);
    /// Derives the maximums, power, guard and speed from the level. HP and SP stay as they are.
    void enableLvToPara();
    /// A strength score: the sum of the derived parameters.
    int getTuyosa() const;
    void minid_initBattle();

    /// The unit of a level's parameters: about level / 400, and at least 1.
    static int makeDefaultPara(int lv);
    static int makeDefaultParaGuard(int lv);
    static int makeEnemyHp(int lv, int factor);
    static int makeEnemyHp(int lv, float factor);
    static int makeEnemyPower(int lv, int divisor);
    static int makeEnemyPower(int lv, float divisor);
    /// The guard that makes an enemy last `extra_hits` longer against a hero of its own level.
    static int makeEnemyGuard(int lv, int hp, int extra_hits);

    static bool isBraveID(int id) { return id >= BRAVE && id <= PENGUIN; }
    /// In the current language.
    static std::string getBraveTypeName(BraveID type);
    static std::shared_ptr<CharacterData> copy(const CharacterData& c) { return std::make_shared<CharacterData>(c); }

    void listFields(JsonFields& fields);
};

/// One line of a hero's stock: an item or a learned skill.
struct BattleItemData {
    int ID = 0;
    int num = 0;

    /// Lines are values, so a copy of one or of a whole stock shares nothing with its original.
    template <class Lines>
    static Lines copy(const Lines& lines) {
        return lines;
    }

    bool operator==(const BattleItemData&) const = default;
    void listFields(JsonFields& fields);
};

/// One hero of the box.
struct BraveData {
    /// `GameData` keeps it equal to the `LV` slot of `cData`.
    int lv = 1;
    std::string name = "勇者";
    /// Shared: a battle and the cave party work on this very record. Never null in a game that is being played.
    std::shared_ptr<CharacterData> cData = std::make_shared<CharacterData>();
    /// The hero's type, a `CharacterData::BraveID`.
    int ID = 1;
    /// Which of its five looks the hero has reached, from 0.
    int braveImgStep = 0;
    std::vector<BattleItemData> items;

    /// The type counted from 1, as in the names of its pictures.
    int getID() const;
    CharacterData::BraveID getBraveID() const { return static_cast<CharacterData::BraveID>(ID); }
    /// The look counted from 1.
    int getImgStep() const;
    /// A hero with parameters of its own.
    static std::shared_ptr<BraveData> copy(const BraveData& b);

    void listFields(JsonFields& fields);
};

}  // namespace quib
