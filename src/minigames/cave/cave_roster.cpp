/*
 * Reads and changes the cave party through a reference to the saved list, so each change lands in
 * the save record at once. Index 0 is the hero, and the loops that concern monsters start at 1.
 * Skills are looked up by the member's ID and returned with the owner's index, from which the text
 * methods name the user.
 */
#include "minigames/cave/cave_roster.h"

#include <algorithm>

#include "state/cave_party.h"
#include "state/save_data.h"

namespace quib {

bool CaveRoster::isAddParty() const {
    // The limit comes from the saved record. There must be a place to swap a monster into, and an icon for each.
    return size() < std::clamp(SaveData::MINID_PARTY_MAXNUM, 2, SaveData::Length::PARTY);
}

void CaveRoster::addParty(int monster_id) {
    const int lv = hero().getPara(CharacterData::Para::LV);
    members_.push_back(CaveParty::makePartyData(tables_.lib_m, monster_id, lv, CaveParty::FULL_HP));
}

// An empty party also counts as all dead.
bool CaveRoster::isPartyAllDead() const {
    return std::ranges::all_of(members_, &CharacterData::isDead);
}

void CaveRoster::recoverParty(int percent) {
    for (const auto& member : members_) member->recoverHpPer(percent);
}

void CaveRoster::sameMonsterOn() {
    for (int index = HERO + 1; index < size(); ++index) {
        CharacterData& monster = (*this)[index];
        // The hero is left out of the count. Three monsters of one ID each get 3; a lone monster's
        // field is not written, so it stays 0 only if sameMonsterOff() came before.
        const auto group = std::ranges::count(members_.begin() + 1, members_.end(), monster.ID, &CharacterData::ID);
        if (group > 1) monster.minid_same = static_cast<int>(group);
    }
}

void CaveRoster::sameMonsterOff() {
    for (const auto& member : members_) member->minid_same = 0;
}

std::optional<CaveSkill> CaveRoster::skillOf(int member, CaveSkillType type) const {
    // This also turns away the enemy's index, which lies below HERO, so battle code can ask about
    // either side.
    if (member <= HERO) return std::nullopt;
    const int id = tables_.getMonsterSkill((*this)[member].ID, type);
    if (id == 0) return std::nullopt;
    return CaveSkill{id, member, tables_.lib_ms.get(id, CaveTables::Skill::PARAM)};
}

std::optional<CaveSkill> CaveRoster::getPartySkill(CaveSkillType type) const {
    std::optional<CaveSkill> best;
    for (int member = HERO + 1; member < size(); ++member) {
        const auto skill = skillOf(member, type);
        // A tie keeps the earlier member: strengths 20, 30, 30 give the second monster.
        if (skill && (!best || skill->param > best->param)) best = skill;
    }
    return best;
}

std::string CaveRoster::getCharaName(int member) const {
    return member == HERO ? Phrase{"勇者", "Brave"} : tables_.lib_m.name((*this)[member].ID);
}

std::string CaveRoster::usedText(const CaveSkill& skill, const char* japanese_ending) const {
    const std::string user = getCharaName(skill.member);
    const std::string name = tables_.getSkillName(skill.id);
    return Phrase{user + "は" + name + japanese_ending, user + " used " + name + "!"};
}

}  // namespace quib
