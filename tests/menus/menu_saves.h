/*
 * Shapes saves for the menu tests: keepHero appends one hero to the box, and fillEverything uses
 * it while stretching a whole save to its limits.
 */
#pragma once

#include "support/game.h"

namespace quib {

/// A hero at the end of the box.
inline BraveData& keepHero(SaveData& sd, CharacterData::BraveID type, const std::string& name, int level = 1) {
    // The box holds pointers, so the returned reference stays good when later heroes make the box
    // grow.
    BraveData& hero = *sd.brave.emplace_back(GameData::makeNewBraveData(type));
    hero.cData->nameMemo = name;
    // The level is written both to lv and to the LV parameter; set the two together.
    hero.lv = level;
    hero.cData->setPara(CharacterData::Para::LV, level);
    return hero;
}

/// A veteran's record: the longest lists, the widest numbers and everything earned.
inline void fillEverything(SaveData& sd) {
    unlockEverything(sd);
    setLevel(sd, GameData::MAXLV);
    BraveData& hero = *sd.brave.front();
    hero.braveImgStep = 4;
    hero.cData->nameMemo = "あいうえおかきくけこ";
    const ItemDataLib items;
    for (const int id : items.ids()) hero.items.push_back({.ID = id, .num = 9999});
    keepHero(sd, CharacterData::BRAVE2, "WWWWWWWWWWWWWWWWWWWW", GameData::MAXLV).braveImgStep = 4;
    keepHero(sd, CharacterData::PENGUIN, "Pip", 52'000).braveImgStep = 2;
    sd.gold = GameData::MONEY_MAX;
    sd.home_orb = {10, 9, 3, 10, 10, 5, 0, 123'456, 7};
    sd.kill_mao = true;
    sd.kill_mao_num = 2;
    sd.braveMerit.fill(true);
    sd.ango.fill(true);
    for (int reward = 0; reward < 3; ++reward) sd.rankingMerit[reward] = true;
}

}  // namespace quib
