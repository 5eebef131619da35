/*
 * Plays the game as a person with regular habits would, three sittings a day, and notes when each
 * goal is first reached. Each sitting taps, plays cards and shops, then spends a limited time on
 * the boss and the mini-games, where health and level decide what is tried. Milestones are read
 * from the save before the game is quit, and the clock then moves to the next sitting. Meanwhile a
 * frame hook looks over the screen at intervals and collects blemishes without stopping play.
 */
#include "whole_game/regular_player.h"

#include "battle/battle_player.h"
#include "menus/menu_player.h"
#include "minigames/cave/cave_player.h"
#include "minigames/pub/pub_player.h"
#include "online/online_player.h"

namespace quib {
namespace {

using Function = SaveData::UnlockFunction;
using PassCode = SaveData::PassCode;

constexpr std::array SITTING_HOURS{8, 13, 20};
constexpr int SITTINGS_A_DAY = SITTING_HOURS.size();
constexpr float TAPPING_SECONDS = 5 * 60;
constexpr double ADVENTURE_SECONDS = 20 * 60;
/// Prime, so that it does not keep step with any animation.
constexpr int FRAMES_BETWEEN_INSPECTIONS = 23;

// Sittings count from 0 across days: number 4 is the second of the second day, so it starts on 6
// January at 13:00.
DateTime startOf(int sitting) {
    const DateTime first_day({2026, 1, 5, SITTING_HOURS[sitting % SITTINGS_A_DAY]});
    return first_day.plusSeconds(sitting / SITTINGS_A_DAY * 86'400);
}

/// How many floors from `floor` on are not above a hero of that level. Anyone will try the first.
int floorsWithinReach(int floor, int level) {
    int last = 1;
    while (last < MINIGAME_FLOORS && GameData::makeMiniGameDefaultLv(last + 1) <= level) ++last;
    // With floor 12 the last within reach, a visit from floor 9 gets 4 floors, and one from floor
    // 13 gets 0. The result goes negative further up, so callers must test for that.
    return last + 1 - floor;
}

}  // namespace

RegularPlayer::RegularPlayer(std::uint64_t seed) : game_({.seed = seed, .now = startOf(0)}) {
    // The hook holds this object's address, so the player must stay where it was built.
    game_.afterFrame = [this, frames = 0]() mutable {
        if (++frames % FRAMES_BETWEEN_INSPECTIONS == 0) inspect();
    };
}

void RegularPlayer::play(int last_day) {
    OnlinePlayer(game_).registerName("Regular");
    for (; sitting_ < last_day * SITTINGS_A_DAY && !milestones.contains(ALL_CODES); ++sitting_) {
        // The constructor has already set the clock for the first sitting. Later ones move it on
        // while the game is shut, so that the gap counts as time away.
        if (sitting_ > 0) {
            game_.clock.advance(startOf(sitting_).secondsSince(game_.clock.now()));
            game_.start();
        }
        sit();
        noteMilestones();
        game_.quit();
    }
}

void RegularPlayer::sit() {
    home_.sit(TAPPING_SECONDS);
    home_.playCards();
    shop();

    // Set only now, so that tapping and shopping take nothing from the time for adventures.
    bedtime_ = game_.clock.now().plusSeconds(ADVENTURE_SECONDS);
    // The boss first: the hero goes in unhealed.
    fightBoss();
    startGirlsRun();
    playMiniGames();
    home_.playCards();
}

void RegularPlayer::shop() {
    if (!game_.data().isUnlockFunction(Function::SHOP) || !MenuPlayer::nextOrb(game_.data())) return;
    if (home_.open(GameScene::SHOP)) MenuPlayer(game_).buyOrbs();
}

void RegularPlayer::fightBoss() {
    const auto card = home_.bossCard();
    // Playing the card comes last, because it commits the hero to the fight; too little health
    // leaves the card for another sitting.
    if (!card || healthShare() < 0.9f || !home_.playCard(*card)) return;
    Battle::BattlePlayer(game_).play(static_cast<float>(secondsLeft()));
    home_.dismissMessages();
    // Noted before startGirlsRun can begin a new run, so that the level is the one at the fight.
    noteMilestones();
}

/// The secret bosses only come once the girl has beaten the demon lord, and a new run resets the mini-games.
void RegularPlayer::startGirlsRun() {
    const GameData& gd = game_.data();
    // Once the second hero is playing, this stops another run from being started.
    if (!gd.sd.kill_mao || gd.getBraveData().getBraveID() != CharacterData::BRAVE) return;
    if (home_.open(GameScene::NEW)) MenuPlayer(game_).startRun(CharacterData::BRAVE2);
}

void RegularPlayer::playMiniGames() {
    const GameData& gd = game_.data();
    // A loss ends the evening, so each game takes its turn at coming first.
    constexpr int GAMES = 3;
    for (int turn = 0; turn < GAMES; ++turn) {
        // Divides what is left among the turns to come. Of 1,200 seconds the first gets 400; if it
        // is skipped, the second gets 600.
        const double share = secondsLeft() / (GAMES - turn);
        // Sitting 4 goes 1, 2, 0: cave, pub, tower.
        const int which = (sitting_ + turn) % GAMES;
        if (which == 0 && gd.isUnlockFunction(Function::MINIGAME1) && !gd.sd.minib_clear) {
            // The tower's player is a member handed out by reference, so the same one serves every
            // visit; the other two games get a new player each time.
            visit(
                GameScene::MINIBATTLE, gd.sd.minib_f, share, [&]() -> auto& { return tower_; });
        } else if (which == 1 && gd.isUnlockFunction(Function::MINIGAME2) && !gd.sd.minid_clear) {
            visit(GameScene::MINIDUNGEON, gd.sd.minid_f, share, [&] { return CavePlayer(game_); });
        } else if (which == 2 && gd.isUnlockFunction(Function::MINIGAME3) && !gd.sd.minic_clear) {
            visit(GameScene::MINICARD, gd.sd.minic_f, share, [&] { return PubPlayer(game_); });
        }
    }
}

template <class Player>
void RegularPlayer::visit(GameScene screen, int floor, double seconds, const Player& player) {
    const int floors = floorsWithinReach(floor, game_.data().getLv());
    if (floors <= 0 || seconds <= 0 || healthShare() < 0.5f || !home_.open(screen)) return;
    // The player comes from a factory that is called only here, once the checks have passed and
    // the screen is open.
    player().play({.floors = floors, .seconds = seconds});
    home_.dismissMessages();
}

float RegularPlayer::healthShare() {
    const CharacterData& hero = *game_.data().getBraveData().cData;
    return static_cast<float>(hero.getHp()) / static_cast<float>(hero.getHpMax());
}

void RegularPlayer::noteMilestones() {
    const SaveData sd = game_.saved();
    const auto note = [&](const char* name, bool reached) {
        const Milestone now{sitting_ / SITTINGS_A_DAY + 1, sitting_ % SITTINGS_A_DAY + 1, game_.data().getLv()};
        // Leaves an existing entry alone, so that each milestone keeps its first date however
        // often this runs.
        if (reached) milestones.try_emplace(name, now);
    };
    note("the tower", sd.unlock_function[Function::MINIGAME1]);
    note("a first quest", std::ranges::any_of(sd.questData, [](const auto& q) { return q && q->challengeNum > 0; }));
    note("the shop", sd.unlock_function[Function::SHOP]);
    note("the demon lord", sd.ango[PassCode::MAO]);
    note("the demon lord, by the girl", sd.daimao_killMaoByGirl);
    note("the top of the tower", sd.ango[PassCode::TOWER]);
    note("the bottom of the cave", sd.ango[PassCode::CAVE]);
    note("the pub's last round", sd.ango[PassCode::PUB]);
    note("the great demon lord", sd.ango[PassCode::DAIMAO]);
    note("Velmo", sd.ango[PassCode::VELMO]);
    // The six codes are those noted one by one above.
    note(ALL_CODES, std::ranges::count(sd.ango, true) == 6);
}

// Only collects, where the monkey would throw, so that one run reports everything it comes across.
void RegularPlayer::inspect() {
    const Look look = game_.look();
    for (const std::string& text : look.overflow) blemishes.insert("overflows: " + text);
    for (const std::string& path : look.missing) blemishes.insert("missing: " + path);
}

}  // namespace quib
