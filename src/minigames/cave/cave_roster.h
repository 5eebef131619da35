#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "minigames/cave/cave_tables.h"
#include "state/character_data.h"

namespace quib {

/// A skill, and the member who has it.
struct CaveSkill {
    int id = 0;
    int member = 0;
    /// The table's `PARAM`.
    int param = 0;
};

/// The saved party: the active hero's own record, and then the monsters that have joined.
class CaveRoster {
public:
    using Members = std::vector<std::shared_ptr<CharacterData>>;

    static constexpr int HERO = 0;

    CaveRoster(Members& members, const CaveTables& tables) : members_(members), tables_(tables) {}

    int size() const { return static_cast<int>(members_.size()); }
    CharacterData& operator[](int index) const { return *members_.at(index); }
    CharacterData& hero() const { return (*this)[HERO]; }

    /// There is room for one more.
    bool isAddParty() const;
    /// In full health, at the hero's level.
    void addParty(int monster_id);
    void removeParty(int index) { members_.erase(members_.begin() + index); }
    bool isPartyAllDead() const;
    /// The fallen rise too.
    void recoverParty(int percent);

    /// Gives each monster the size of its group of two or more of a kind.
    void sameMonsterOn();
    void sameMonsterOff();

    /// The member's first skill of that type. The hero has none.
    std::optional<CaveSkill> skillOf(int member, CaveSkillType type) const;
    /// The strongest of that type in the party, whether its owner stands or not.
    std::optional<CaveSkill> getPartySkill(CaveSkillType type) const;

    std::string getCharaName(int member) const;
    /// "Lampfly used Lantern!", in the two wordings that Japanese has for it.
    std::string battleText(const CaveSkill& skill) const { return usedText(skill, "を発動！"); }
    std::string fieldText(const CaveSkill& skill) const { return usedText(skill, "を発動した！"); }

private:
    std::string usedText(const CaveSkill& skill, const char* japanese_ending) const;

    Members& members_;
    const CaveTables& tables_;
};

}  // namespace quib
