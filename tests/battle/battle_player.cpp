#include "battle/battle_player.h"

#include <fmt/format.h>

#include "battle/rules/commands.h"
#include "engine/error.h"

namespace quib::Battle {
namespace {

/// A spot with no button, from the top left.
constexpr Vec2 ANYWHERE{320, 640};
/// No battle takes a tenth of these moves.
constexpr int MOVE_LIMIT = 200'000;

std::string named(const char* handler, int value) {
    return handler + (":" + std::to_string(value));
}

}  // namespace

void openBattle(Game& game, Mode mode) {
    GameMainRequests::setBattleMode(mode, cardOf(mode));
    game.open(GameScene::BATTLE);
}

BattlePlayer::BattlePlayer(Game& game, Tactics chosen) : tactics(chosen), game_(game) {
    battle_ = game.untilScene(GameScene::BATTLE).world().find(Battle::NODE_NAME).get<Battle>();
}

Win BattlePlayer::play(float patience) {
    const DateTime start = game_.clock.now();
    playUntil([&] { return game_.clock.now().secondsSince(start) >= patience; });
    tactics = Tactics::FLEE;
    playUntil([] { return false; });
    const Win result = game_.data().battleWin;
    game_.untilScene(GameScene::LEVELUP);
    return result;
}

bool BattlePlayer::playUntil(const std::function<bool()>& condition) {
    for (int moves = 0; battle_; ++moves) {
        if (condition()) return true;
        if (moves == MOVE_LIMIT) {
            fail("the battle does not end; in turn {} the screen says [{}]", battle_->field().turn,
                 fmt::join(game_.look().texts, " | "));
        }
        act();
    }
    return false;
}

bool BattlePlayer::playToCommands() {
    return playUntil([this] { return isAsked(); });
}

bool BattlePlayer::isAsked() const {
    return battle_->scene() == Scene::COMMAND && battle_->command->is(Battle::ComS::CHARA);
}

void BattlePlayer::act() {
    if (isAsked()) {
        const int hero = waitingHeroes(battle_->field()).front();
        return give(hero, chooseCommand(battle_->field(), hero, tactics));
    }
    if (battle_->scene() == Scene::HELP && game_.offers("button_end")) game_.press("button_end");
    // A tap while a line is being typed is harmless, and a page of several lines wants one after each.
    if (game_.offers("next_message")) game_.tap(ANYWHERE);
    game_.frames(4);
}

void BattlePlayer::give(int hero, const Command& command) {
    game_.press(named("command_chara_tap", hero));
    const std::string icon = named("command_skill_tap", command.id);
    scrollTo(icon);
    game_.press(icon).press(icon);
    if (battle_->command->is(Battle::ComS::TARGET)) game_.press(named("command_target_button", command.target));
    if (!battle_->field().list_c[hero].skillOK) fail("hero {} did not take the command {}", hero, command.id);
}

void BattlePlayer::scrollTo(const std::string& icon) {
    constexpr int MOST_DRAGS = 30;
    // Five icons in all, so that none is left as a sliver at the edge that a tap would miss.
    constexpr float REACH = 212.5f;
    World& world = game_.world();
    const Vec2 bar = battle_->command->skillbar->node().worldPosition();
    const auto pointer = [&](InputEvent::Kind kind, float x, int frames) {
        world.post({kind, world.viewport.toPixels()(bar + Vec2{x, 0})});
        game_.frames(frames);
    };
    for (int drags = 0; !game_.offers(icon) && drags < MOST_DRAGS; ++drags) {
        // The finger rests before it lets go, so that the bar does not glide on under the next tap.
        pointer(InputEvent::Kind::PRESS, REACH, 1);
        pointer(InputEvent::Kind::MOVE, -REACH, 16);
        pointer(InputEvent::Kind::RELEASE, -REACH, 1);
    }
}

}  // namespace quib::Battle
