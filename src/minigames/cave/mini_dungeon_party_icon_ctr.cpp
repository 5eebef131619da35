/*
 * Sets up one place of the party as the hero, a monster or empty, then follows its HP. `initBrave`
 * and `init` both go through `showMember`, which clears what the last occupant left before it
 * fills in picture and gauge. Later changes pass through `addHp`, which keeps the number in step
 * with the gauge.
 */
#include "minigames/cave/mini_dungeon_party_icon_ctr.h"

#include "minigames/elements.h"
#include "state/character_data.h"
#include "state/safe_math.h"

namespace quib {
namespace {

constexpr Color FALLEN_TINT = MyWork::newColor(255, 160, 160);
/// The fallen also keel over, so that the tint is not all that tells.
constexpr float FALLEN_DEGREES = 70;

}  // namespace

Sprite MiniDungeonPartyIconCtr::braveSprite(int type) {
    // `BRAVE` + 2 gives picture 3; an ID that is not a hero's falls back to picture 1.
    const int number = CharacterData::isBraveID(type) ? type - CharacterData::BRAVE + 1 : 1;
    return MyWork::loadRSprite("img/MiniDungeon/dan_brave" + std::to_string(number));
}

void MiniDungeonPartyIconCtr::initBrave(int type, int hp, int max) {
    showMember(braveSprite(type), hp, max);
}

void MiniDungeonPartyIconCtr::init(const CaveTables& tables, int monster_id, int hp, int max) {
    showMember(MyWork::loadRSprite("img/enemy/dan_e" + std::to_string(monster_id)), hp, max);
    // Has to follow `showMember`, which resets it through `setOccupied`. The hero never gets it,
    // so his window stays shut.
    chara_on = true;
    const std::string icon = elementIcon(tables.lib_m.as<Element>(monster_id, CaveTables::Monster::ELEMENT));
    if (!icon.empty()) img_element->sprite = MyWork::loadRSprite(icon);

    std::string skills;
    for (const auto column : CaveTables::SKILL_COLUMNS) {
        const int skill = tables.lib_m.get(monster_id, column);
        // The first column without a skill ends the list, so skills must be filled in from the
        // front.
        if (skill <= 0) break;
        skills += (skills.empty() ? "" : "\n") + tables.getSkillName(skill);
    }
    text_name->setText(tables.lib_m.name(monster_id));
    text_window->setText(skills);
}

void MiniDungeonPartyIconCtr::off() {
    setOccupied(false);
    efSameOff();
}

void MiniDungeonPartyIconCtr::damage(int x) {
    addHp(-x);
    efDamage();
    if (gauge_hp->getNowNum() <= 0) showDead();
}

void MiniDungeonPartyIconCtr::recover(int x) {
    addHp(x);
    showDeadOff();
}

void MiniDungeonPartyIconCtr::recoverPer(int x) {
    recover(percentOf(x, gauge_hp->max));
}

void MiniDungeonPartyIconCtr::showDead() {
    img_chara->color = FALLEN_TINT;
    img_chara->node().rotation = FALLEN_DEGREES;
}

void MiniDungeonPartyIconCtr::showDeadOff() {
    img_chara->color = {};
    img_chara->node().rotation = 0;
}

void MiniDungeonPartyIconCtr::showMember(Sprite picture, int hp, int max) {
    setOccupied(true);
    img_chara->sprite = picture;
    gauge_hp->setInit(max, hp);
    // Adding nothing leaves the HP alone but writes the number beside the gauge.
    addHp(0);
    hp > 0 ? showDeadOff() : showDead();
}

void MiniDungeonPartyIconCtr::setOccupied(bool occupied) {
    chara_on = false;
    // Cleared for everyone, because neither the hero nor a monster without an element sets it
    // again.
    img_element->sprite = {};
    button_self->interactable = occupied;
    img_chara->node().setActive(occupied);
    ob_hp->setActive(occupied);
    ob_kage->setActive(!occupied);
}

void MiniDungeonPartyIconCtr::addHp(int x) {
    gauge_hp->addNum(x);
    text_hp->setText(std::to_string(gauge_hp->getNowNum()));
}

}  // namespace quib
