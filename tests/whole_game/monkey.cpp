/*
 * Drives the whole game with seeded random input and throws as soon as a screen looks wrong, a
 * save cannot be read or there is no way home. Each bout of runMonkey builds a game from a seed,
 * then alternates wild play with a walk home, and restarts at the end to read the save once more.
 * Both kinds of play look at the screen through inspect before each input, which is where scenes
 * are counted and blemishes found. All choices come from the monkey's one random generator, so
 * adding or removing a draw changes everything that follows for a seed.
 */
#include "whole_game/monkey.h"

#include <fmt/format.h>

#include <ranges>

#include "battle/tactics.h"
#include "engine/error.h"
#include "engine/pick.h"

namespace quib {
namespace {

/// The handlers that lead out of a screen, the surest first.
constexpr std::string_view WAYS_OUT[]{"button_ok",        "button_end",       "button_leave",     "backButton",
                                      "button_cancel",    "button_buyCancel", "tapEnd",           "button_next_cancel",
                                      "gacha_button_end", "game_tap_resign",  "button_box_cancel"};
constexpr std::string_view ESCAPE = "command_skill_tap:10000";
// Includes characters of several bytes, a lone space, an overlong name, quotes, a backslash, a tab
// and a percent sign, and bytes that are not valid UTF-8.
constexpr std::array TYPED{"a", "Bob", "ゆうしゃ", "😀😀😀😀😀😀", " ", "WWWWWWWWWWWWWWWWWWWWWWWW", "\"\\\t'%", "\xff\xfe"};

std::string handlerOf(const Look::Target& button) {
    return button.name.substr(0, button.name.find(':'));
}

void reachTheMiddle(SaveData& sd) {
    setLevel(sd, 60'000);
    sd.gold = 30'000;
    sd.sindo = 125;
    for (int point = 0; point < 4; ++point) sd.questBossKill[point] = true;
    sd.firstHelp = sd.minib_firstHelp = sd.minid_firstHelp = sd.minic_firstHelp = false;
    sd.specialTime_firstHelp.fill(false);
}

void reachTheEnd(SaveData& sd) {
    unlockEverything(sd);
    setLevel(sd, 9'000'000);
    Battle::gatherItems(sd, BattleMode::VELMO);
    for (const int level : {220'000, 1'500'000, 30}) Battle::addVeteran(sd, level);
    sd.gold = 400'000;
    sd.sindo = GameData::MAXSINDO;
    sd.kill_mao = true;
    sd.kill_mao_num = 2;
    sd.questBossKill.fill(true);
    sd.tap_lucky_unlock.fill(true);
    sd.specialtime_unlock.fill(true);
    sd.minib_f = sd.minic_f = 98;
    // The count of cards is raised together with the list, to keep the two in step.
    for (const auto boss : {BattleMode::MAO, BattleMode::DAIMAO, BattleMode::VELMO}) {
        sd.questHave.push_back(Battle::cardOf(boss));
        ++sd.questNum;
    }
}

}  // namespace

DriverSetup startAt(Stage stage, std::uint64_t seed) {
    const DriverSetup first{.seed = seed, .device = {.language = seed % 2 ? "English" : "Japanese"}};
    // An early start gets no save at all; the others have one prepared on top of the same device
    // and seed.
    return stage == Stage::EARLY ? first : savedWith(stage == Stage::MIDDLE ? reachTheMiddle : reachTheEnd, first);
}

void Monkey::play(int count) {
    for (; count > 0; --count) {
        act(inspect());
        game_.frames(random_.below(10));
    }
}

Look Monkey::inspect() {
    ++inputs[game_.sceneName()];
    Look look = game_.look();
    if (mindsLooks && !look.overflow.empty()) fail("'{}' overflows in {}", look.overflow.front(), game_.sceneName());
    if (mindsLooks && !look.missing.empty()) fail("{} is missing", look.missing.front());
    return look;
}

// Shares out of 10,000: each branch gets the gap between its bound and the one before. Double taps
// get 7,500 - 6,500, or 10%, and restarts 9,995 - 9,980, or 0.15%.
void Monkey::act(const Look& look) {
    const int roll = random_.below(10'000);
    if (roll < 6500) {
        game_.tap(aim(look));
    } else if (roll < 7500) {
        const Vec2 point = aim(look);
        // Aims once for both taps, so that the second lands on the same spot 0 to 3 frames later,
        // even if the button has gone by then.
        game_.tap(point).frames(random_.below(4)).tap(point);
    } else if (roll < 8600) {
        game_.tap(anywhere());
    } else if (roll < 9000) {
        game_.drag(aim(look), anywhere());
    } else if (roll < 9400) {
        game_.key(static_cast<Key>(random_.below(static_cast<int>(Key::ERASE) + 1)));
    } else if (roll < 9600) {
        game_.type(anyOf(TYPED, random_));
    } else if (roll < 9900) {
        game_.frames(random_.below(120));
    } else if (roll < 9980) {
        jumpClock();
    } else if (roll < 9995) {
        restart();
    } else {
        game_.draw();
    }
}

/// Each handler is as likely as the next, however many buttons share it. Ways out are rarer, so that it gets deep.
Vec2 Monkey::aim(const Look& look) {
    std::map<std::string, std::vector<Vec2>> handlers;
    for (const auto& button : look.buttons) handlers[handlerOf(button)].push_back(button.point);
    if (random_.chance(85)) {
        // A story takes hundreds of taps and does little with them.
        handlers.erase("buttonStory");
        // A story keeps its ways out, as it would otherwise hold the monkey too long. Elsewhere
        // only button_ok stays, since messages need it.
        if (game_.scene() != GameScene::STORY) {
            for (const auto way : WAYS_OUT | std::views::drop(1)) handlers.erase(std::string(way));
        }
    }
    if (handlers.empty()) return anywhere();
    // Draws a handler first and then one of its points: with nine buttons of one handler and one
    // of another, the single one is still hit half the time.
    return anyOf(std::next(handlers.begin(), random_.below(static_cast<int>(handlers.size())))->second, random_);
}

Vec2 Monkey::anywhere() {
    // Reaches 20 beyond each edge, so that points off the canvas are tried too.
    return {random_.real(-20, CANVAS_SIZE.x + 20), random_.real(-20, CANVAS_SIZE.y + 20)};
}

void Monkey::jumpClock() {
    constexpr std::array SPANS{60.0, 3600.0, 3600.0, 86'400.0, 86'400.0 * 365 * 80};
    // The factor can be negative, so the clock also goes back: an hour becomes anything from 18
    // minutes back to an hour ahead.
    game_.away(anyOf(SPANS, random_) * random_.real(-0.3f, 1));
}

void Monkey::restart() {
    const bool was_readable = !GameData::LOAD_ERROR;
    random_.chance(50) ? game_.quit() : game_.kill();
    game_.start();
    // Complains only if this restart brought the error; a record that was unreadable before may
    // stay so.
    if (was_readable && GameData::LOAD_ERROR) fail("the save cannot be read: {}", game_.log.back());
}

void Monkey::goHome() {
    constexpr int PATIENCE = 20'000;
    // Being home takes the menu button as well as the scene, because something may still lie over
    // the home screen.
    for (int tries = 0; game_.scene() != GameScene::LEVELUP || !game_.offers("buttonMenu"); ++tries) {
        const Look look = inspect();
        if (tries == PATIENCE) fail("{} cannot be left; it says: {}", game_.sceneName(), fmt::join(look.texts, " | "));
        // Types the number of the try, so that the name differs each time.
        if (game_.scene() == GameScene::NAME) game_.key(Key::ERASE).type(std::to_string(tries));
        // Goes by the order of WAYS_OUT, not of the buttons: with button_end and button_ok both
        // up, button_ok wins. Names must match whole.
        const auto way = std::ranges::find_first_of(WAYS_OUT, look.buttons, {}, {}, &Look::Target::name);
        if (look.offers(ESCAPE) && random_.chance(80)) {
            // Chance alone would hardly ever give four heroes their orders in a row.
            const Vec2 point = *findButton(game_.world(), ESCAPE);
            game_.tap(point).tap(point);
        } else if (way != std::end(WAYS_OUT) && random_.chance(80)) {
            game_.press(std::string(*way));
        } else {
            // The random rest gets past screens where the known way does nothing. With both an
            // escape and a way out on offer, it comes up 0.2 * 0.2, or 4% of the time.
            game_.tap(random_.chance(70) ? aim(look) : anywhere());
        }
        game_.frames(8);
    }
}

std::map<std::string, long> runMonkey(long count, std::uint64_t seed) {
    constexpr int ROUNDS_A_BOUT = 4;
    constexpr int INPUTS_A_ROUND = 500;
    constexpr std::array STAGES{Stage::LATE, Stage::MIDDLE, Stage::EARLY, Stage::LATE, Stage::MIDDLE};
    std::map<std::string, long> inputs;
    // Runs whole bouts of 2,000 inputs, so 4,000 makes two and 4,001 three. The inputs of the
    // walks home come on top.
    for (; count > 0; count -= ROUNDS_A_BOUT * INPUTS_A_ROUND, ++seed) {
        try {
            Game game(startAt(STAGES[seed % STAGES.size()], seed));
            Monkey monkey(game, seed);
            for (int round = 0; round < ROUNDS_A_BOUT; ++round) {
                monkey.play(INPUTS_A_ROUND);
                monkey.goHome();
            }
            game.restart();
            if (GameData::LOAD_ERROR) fail("the last save cannot be read");
            for (const auto& [scene, share] : monkey.inputs) inputs[scene] += share;
        } catch (const std::exception& error) {
            // Names the seed of the failing bout, not the first one. Stage, language and input all
            // follow from it, so that bout can be replayed alone.
            fail("seed {}: {}", seed, error.what());
        }
    }
    return inputs;
}

}  // namespace quib
