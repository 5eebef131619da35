#pragma once

#include "engine/text.h"
#include "foundation/effects/blink_effects.h"

namespace quib {

/// The header of the tower and the pub: the floor or match, the turn or the tips and cards, and a badge for a boss.
class MiniBattleTopBar : public Component {
public:
    enum class Mode { NONE, MINIBATTLE, MINICARD };
    enum class Boss { NONE, BOSS, BOSS50, LASTBOSS };

    using Component::Component;

    Ref<Text> text_f;
    Ref<Text> text_turn;
    Ref<Text> text_boss;
    Ref<Node> ob_boss;
    Ref<Image> img_boss;
    Ref<UIImageEffectBlinkColor> ef_boss;
    Ref<Text> text_tip;
    Ref<Text> text_card;
    /// What only the tower shows, and what only the pub shows.
    Ref<Node> ob_towerCounts;
    Ref<Node> ob_pubCounts;
    Mode mode = Mode::NONE;
    int turn = 0;

    /// Who waits on a floor or in a match.
    static constexpr Boss bossOf(int f) {
        if (f == 100) return Boss::LASTBOSS;
        if (f == 50) return Boss::BOSS50;
        return f % 10 == 0 ? Boss::BOSS : Boss::NONE;
    }

    void init(int f, Mode new_mode = Mode::MINIBATTLE, int tip = 0, int cardnum = 0);
    void setF(int f);
    void setTurn(int new_turn);
    void addTurn(int x = 1);
    void setTip(int x) { text_tip->setText(std::to_string(x)); }
    void setCardNum(int x) { text_card->setText(std::to_string(x)); }

private:
    void showBadge(Boss boss);
};

}  // namespace quib
