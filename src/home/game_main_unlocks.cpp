/*
 * Opens functions and stories as the player's level and victories earn them, and announces what is
 * new. `unlockLoop_quib` goes by level and `unlock_quibInit` by boss victories. Both gather lines
 * from `unlockShori`, which yields nothing for a function that is already open, so repeated calls
 * announce nothing twice. Both end in `announce`, which adds the stories and decides whether there
 * is a message at all.
 */
#include <utility>

#include "home/game_main.h"

namespace quib {
namespace {

using Function = SaveData::UnlockFunction;

// The function opens at this level or at any above it.
struct LevelUnlock {
    int level;
    Function function;
};

/// In the order of the announcement's lines.
constexpr LevelUnlock LEVEL_UNLOCKS[]{
    {200, Function::MINIGAME1}, {1500, Function::MINIGAME2},    {4500, Function::MINIGAME3},
    {500, Function::TAP_LUCKY}, {3000, Function::TAP_GOD},      {5000, Function::TIME_LUCKY},
    {8000, Function::TIME_GOD}, {9000, Function::TIME_GODDESS}, {10000, Function::SHOP},
    {2500, Function::RANKING},
};

/// The taps and the special times have switches of their own in the record.
void switchOn(SaveData& sd, Function function) {
    switch (function) {
        case Function::TAP_LUCKY: sd.tap_lucky_unlock[SaveData::Tap::LUCKY] = true; break;
        case Function::TAP_GOD: sd.tap_lucky_unlock[SaveData::Tap::GOD] = true; break;
        case Function::TIME_LUCKY: sd.specialtime_unlock[SpecialTimeType::LUCKY] = true; break;
        case Function::TIME_GOD: sd.specialtime_unlock[SpecialTimeType::GOD] = true; break;
        case Function::TIME_GODDESS: sd.specialtime_unlock[SpecialTimeType::GODDESS] = true; break;
        // The rest need no switch of their own; the general mark set by `unlockFunction` is
        // enough.
        default: break;
    }
}

}  // namespace

void GameMain::unlockLoop_quib() {
    // Called every frame at home, so the table is walked only after the flag has been raised, and
    // once for each time.
    if (!std::exchange(unlockLoop_quib_checkOn, false)) return;
    std::string lines;
    for (const auto& [level, function] : LEVEL_UNLOCKS) {
        // A tap can jump over several thresholds: going from 100 to 600 opens MINIGAME1 and
        // TAP_LUCKY in one message.
        if (gd->getLv() >= level) lines += unlockShori(function);
    }
    announce(lines);
}

void GameMain::unlock_quibInit() {
    std::string lines;
    // By the record alone, so that quitting on the victory text loses nothing.
    if (gd->sd.kill_mao_num >= 1) {
        lines += unlockShori(Function::BRAVENEW);
        lines += unlockShori(Function::NEWBRAVE_GIRL);
    }
    if (gd->sd.kill_mao_num >= 2) {
        lines += unlockShori(Function::BRAVEBOX);
        lines += unlockShori(Function::NEWBRAVE_PENGUIN);
    }

    const auto type = gd->getBraveData().getBraveID();
    if (gd->battleWin == BattleWin::WIN && type != CharacterData::BRAVE) {
        // Every type other than BRAVE and BRAVE2 takes the penguin's ability, so a further hero
        // type would need a case here.
        const auto ability =
            type == CharacterData::BRAVE2 ? Function::ABILITYLEARN_GIRL : Function::ABILITYLEARN_PENGUIN;
        // Has to come before `unlockShori`, which sets the very mark tested here; the other way
        // round, the merit would never be learned.
        if (!gd->isUnlockFunction(ability)) gd->learnMerit(type);
        lines += unlockShori(ability);
    }
    announce(lines);
}

std::string GameMain::unlockShori(Function function) {
    // The empty string is what tells `announce` that nothing new was opened.
    if (gd->isUnlockFunction(function)) return {};
    gd->unlockFunction(function);
    switchOn(gd->sd, function);
    return GameData::getUnlockFunctionStr(function) + "\n";
}

bool GameMain::unlockStories() {
    // A land's king stands at a multiple of AREASINDO: land 2 asks for the boss at twice that
    // value.
    const auto isKingBeaten = [&](int land) { return gd->isQuestBossKillOK(land * GameData::AREASINDO); };
    const SaveData& sd = gd->sd;
    // The position is the story's id less one, so the first entry is story 1. Inserting a
    // condition in the middle would shift the ids after it against those already saved.
    const bool earned[]{gd->isUnlockFunction(Function::MINIGAME1),
                        isKingBeaten(1),
                        isKingBeaten(2),
                        isKingBeaten(3),
                        isKingBeaten(4),
                        sd.kill_mao_num > 0,
                        sd.kill_daimao_num > 0,
                        sd.kill_velmo_num > 0};
    bool any_new = false;
    for (int id = 1; id <= std::ssize(earned); ++id) {
        if (!earned[id - 1] || gd->isStoryUnlock(id)) continue;
        gd->unlockStory(id);
        any_new = true;
    }
    return any_new;
}

/// Stories that have been earned meanwhile share the message.
void GameMain::announce(const std::string& functions) {
    // Comes before the test for an empty list, since stories must open even when no function does.
    const bool story = unlockStories();
    // Nothing new means no message. A story alone is saved here before it is shown.
    if (functions.empty()) {
        if (!story) return;
        gd->save();
    }
    gd->showUnlockFunction(functions, story);
}

}  // namespace quib
