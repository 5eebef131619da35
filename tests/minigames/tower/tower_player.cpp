#include "minigames/tower/tower_player.h"

#include <fmt/core.h>

#include "engine/error.h"

namespace quib {
namespace {

using Scene = MiniBattle::Scene;
using Command = MiniBattle::Command;

/// On the monster, where no button ever is.
constexpr Vec2 EMPTY_SPOT{320, 380};
/// Between two taps on text: four a second.
constexpr int TAP_FRAMES = 13;
/// No scene takes this many moves unless the screen has hung.
constexpr int PATIENCE = 500;

bool isFit(const CharacterData& hero, float share) {
    return static_cast<float>(hero.getHp()) >= share * static_cast<float>(hero.getHpMax());
}

}  // namespace

MiniBattle* findTower(Game& game) {
    MiniBattle* found = nullptr;
    game.root().forEach<MiniBattle>([&](MiniBattle& tower) { found = &tower; });
    return found;
}

TowerPlayer::Visit TowerPlayer::play(const Plan& plan) {
    game_.untilScene(GameScene::MINIBATTLE).frames(2);
    const Ref<MiniBattle> tower = findTower(game_);
    const SaveData& sd = game_.data().sd;
    const CharacterData& hero = *game_.data().getBraveData().cData;
    const auto floorsDone = [&] { return sd.minib_f - (sd.minib_clear ? 0 : 1); };
    const int done_before = floorsDone();
    const DateTime arrival = game_.clock.now();

    Visit visit;
    Scene last = Scene::NONE;
    for (int moves = 0; tower; ++moves) {
        const Scene scene = tower->scene();
        if (std::exchange(last, scene) != scene) moves = 0;
        if (moves == PATIENCE) fail("the tower is stuck in scene {}", static_cast<int>(scene));
        visit = {.floorsWon = floorsDone() - done_before, .lost = hero.isDead()};
        const bool late = game_.clock.now().secondsSince(arrival) >= plan.seconds;
        const bool eager = !late && isFit(hero, plan.hpShare);

        if (scene == Scene::COMMAND) {
            command(*tower, late);
        } else if (scene == Scene::HELP && game_.offers("button_end")) {
            game_.press("button_end");
        } else if (scene == Scene::BOX && tower->ob_buttonSet_box->isShown()) {
            game_.press(eager ? "button_box_open" : "button_box_cancel");
        } else if (scene == Scene::NEXT) {
            game_.press(eager && visit.floorsWon < plan.floors ? "button_next_up" : "button_next_cancel");
        } else if (scene == Scene::END) {
            game_.until([&] { return !tower; });
        } else {
            game_.tap(EMPTY_SPOT).frames(TAP_FRAMES);
        }
    }
    game_.until([&] { return game_.scene() != GameScene::MINIBATTLE; });
    return visit;
}

void TowerPlayer::command(MiniBattle& tower, bool give_up) {
    game_.until([&] { return tower.takesCommand(); });
    if (tower.topbar->turn == 1) reader_.beginFight(tower.fight().enemyID);
    const Command choice = give_up                              ? Command::ESCAPE
                           : tower.button_hissatu->interactable ? Command::SPECIAL
                                                                : static_cast<Command>(reader_.choose());
    game_.press(fmt::format("buttonCommand:{}", static_cast<int>(choice)));
    if (!give_up) {
        game_.frames(2);
        reader_.saw(tower.teEnemy->shown());
    }
}

}  // namespace quib
