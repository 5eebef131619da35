/*
 * Fills the header for a tower floor or a pub match. `init` stores the mode before anything else,
 * because `setF` words its number by that mode and leaves the text alone in `NONE`. The turn is
 * kept as a number, so that `addTurn` can count on from it.
 */
#include "minigames/mini_battle_top_bar.h"

#include "foundation/phrase.h"
#include "state/safe_math.h"

namespace quib {
namespace {

constexpr int TURN_MAX = 999;
constexpr Color BOSS_COLOR = Color::hex(0x4987ff, 175 / 255.0f);
constexpr Color GREAT_BOSS_COLOR = Color::hex(0xff407b, 175 / 255.0f);

Phrase badgeText(MiniBattleTopBar::Boss boss) {
    switch (boss) {
        case MiniBattleTopBar::Boss::LASTBOSS: return {"ラスボス", "Last BOSS"};
        case MiniBattleTopBar::Boss::BOSS50: return {"中ボス", "Middle BOSS"};
        default: return {"ボス", "BOSS"};
    }
}

}  // namespace

void MiniBattleTopBar::init(int f, Mode new_mode, int tip, int cardnum) {
    mode = new_mode;
    setF(f);
    ob_towerCounts->setActive(mode == Mode::MINIBATTLE);
    ob_pubCounts->setActive(mode == Mode::MINICARD);
    if (mode == Mode::MINICARD) {
        setTip(tip);
        setCardNum(cardnum);
    } else if (mode == Mode::MINIBATTLE) {
        setTurn(0);
    }
    showBadge(bossOf(f));
}

void MiniBattleTopBar::setF(int f) {
    const std::string number = std::to_string(f);
    if (mode == Mode::MINICARD) text_f->setText(Phrase{number + "戦目", number + "Battle"});
    if (mode == Mode::MINIBATTLE) text_f->setText(number + "F");
}

void MiniBattleTopBar::setTurn(int new_turn) {
    turn = new_turn;
    const std::string number = std::to_string(turn);
    text_turn->setText(Phrase{"ﾀｰﾝ" + number, number + " turn"});
}

void MiniBattleTopBar::addTurn(int x) {
    // The cap applies here alone: from 998, adding 5 shows 999, while `setTurn` shows whatever it
    // is given.
    setTurn(std::min(safeAdd(turn, x), TURN_MAX));
}

void MiniBattleTopBar::showBadge(Boss boss) {
    ob_boss->setActive(boss != Boss::NONE);
    ef_boss->enabled = boss == Boss::LASTBOSS;
    // Floor 30 gets the blue, 50 and 100 the red, and the blinking is left to 100. Without a boss
    // the colour and text are still set, on a hidden badge.
    img_boss->color = boss == Boss::BOSS ? BOSS_COLOR : GREAT_BOSS_COLOR;
    text_boss->setText(badgeText(boss));
}

}  // namespace quib
