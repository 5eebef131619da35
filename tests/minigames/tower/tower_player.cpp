/*
 * Plays the tower through its buttons, picking one press for whatever the screen is waiting for
 * and reporting false when it waits for none. In a fight, the signs come from the reader, which is
 * told what the monster showed.
 */
#include "minigames/tower/tower_player.h"

namespace quib {

using Command = MiniBattle::Command;

int TowerPlayer::floorsDone() {
    const SaveData& sd = game_.data().sd;
    // The current floor counts only once the tower is cleared: on floor 37, 36 are done.
    return sd.minib_f - (sd.minib_clear ? 0 : 1);
}

bool TowerPlayer::choose(const MiniBattle& tower, bool leaving) {
    const CharacterData& hero = *tower.fight().braveCharaData;
    const bool eager = !leaving && hero.getHp() >= hero.getHpMax() - hero.getHp();
    if (tower.takesCommand()) {
        leaving ? press("buttonCommand", Command::ESCAPE) : fight(tower);
    } else if (tower.ob_buttonSet_box->isShown()) {
        game_.press(eager ? "button_box_open" : "button_box_cancel");
    } else if (tower.isIn(Scene::NEXT)) {
        game_.press(eager ? "button_next_up" : "button_next_cancel");
    } else {
        return false;
    }
    return true;
}

void TowerPlayer::fight(const MiniBattle& tower) {
    if (tower.topbar->turn == 1) reader_.beginFight(tower.fight().enemyID);
    press("buttonCommand", tower.fight().isSpecialReady() ? Command::SPECIAL : static_cast<Command>(reader_.choose()));
    // The monster's sign is read off the screen, so the exchange needs these frames first.
    game_.frames(2);
    reader_.saw(tower.teEnemy->shown());
}

}  // namespace quib
