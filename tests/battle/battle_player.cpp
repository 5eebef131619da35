#include "battle/battle_player.h"

#include "battle/rules/commands.h"
#include "engine/error.h"

namespace quib::Battle {
namespace {

/// A spot with no button, from the top left.
constexpr Vec2 ANYWHERE{320, 640};
/// No battle takes a tenth of these moves.
constexpr int MOVE_LIMIT = 1'000'000;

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
        if (moves == MOVE_LIMIT) fail("the battle does not end");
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
    if (battle_->scene() == Scene::HELP) return readHelp();
    // A tap while a line is being typed is harmless, and a page of several lines wants one after each.
    if (battle_->ob_cover->isShown() && battle_->scene() != Scene::END) game_.tap(ANYWHERE);
    game_.frames(4);
}

void BattlePlayer::readHelp() {
    game_.seconds(0.3f);
    for (const char* button : {"button_next", "button_end"}) {
        if (game_.offers(button)) return void(game_.press(button));
    }
}

void BattlePlayer::give(int hero, const Command& command) {
    game_.press(named("command_chara_tap", hero));
    const std::string icon = named("command_skill_tap", command.id);
    scrollTo(icon);
    game_.press(icon).press(icon);
    if (battle_->command->is(Battle::ComS::TARGET)) game_.press(named("command_target_button", command.target));
}

void BattlePlayer::scrollTo(const std::string& icon) {
    constexpr int MOST_DRAGS = 30;
    World& world = game_.world();
    const Vec2 bar = battle_->command->skillbar->node().worldPosition();
    const auto pointer = [&](InputEvent::Kind kind, float x, int frames) {
        world.post({kind, world.viewport.toPixels()(bar + Vec2{x, 0})});
        game_.frames(frames);
    };
    for (int drags = 0; !game_.offers(icon) && drags < MOST_DRAGS; ++drags) {
        // The finger rests before it lets go, so that the bar does not glide on under the next tap.
        pointer(InputEvent::Kind::PRESS, 230, 1);
        pointer(InputEvent::Kind::MOVE, -230, 16);
        pointer(InputEvent::Kind::RELEASE, -230, 1);
    }
}

}  // namespace quib::Battle
