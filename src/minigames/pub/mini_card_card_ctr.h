#pragma once

#include "engine/animator.h"
#include "engine/pointer_target.h"
#include "engine/text.h"
#include "foundation/effects/blink_effects.h"
#include "foundation/gauge.h"
#include "foundation/my_work.h"
#include "minigames/pub/pub_card.h"

namespace quib {

/// Shows one `PubCard`, in the hand, on the table or fresh from the draw machine, and forwards the taps on it.
class MiniCardCardCtr : public Component {
public:
    enum class Mode { NONE, HAND, TABLE };

    static constexpr int MAXUP = PubCard::MAXUP;
    static constexpr float HAND_SCALE = 0.8f;

    using Component::Component;

    Ref<Image> img_chara;
    /// The plate, coloured by rarity.
    Ref<Image> img_back;
    /// Behind the picture, coloured by element.
    Ref<Image> img_scenery;
    Ref<Node> ob_element;
    Ref<Image> img_element;
    /// One child for each star of rarity.
    Ref<Node> ob_stars;
    Ref<Node> ob_ability;
    Ref<Text> text_name;
    Ref<Text> text_power;
    Ref<Text> text_hp;
    /// What only a table card shows: the gauge and the name.
    Ref<Node> ob_hpgauge;
    Ref<Gauge> gauge_hp;
    /// A level-up badge, and the node that they are stacked in.
    Prefab ob_up_base;
    Ref<Node> ob_badges;
    Ref<Node> ob_same_ef;
    Ref<Animator> anime;
    /// Blinks while the card is selected.
    Ref<UIImageEffectBlinkColor> ef_blink;
    Ref<Button> button_self;

    void init(const PubCard& card);
    void handCard(int pos, MyWork::ClickMethodInt click);
    /// Without a callback the card cannot be tapped.
    void tableauCard(MyWork::ClickMethod click = {});
    void button();
    void tapOn() { button_self->enabled = true; }
    void tapOff();

    /// Catches up with the card's HP, which the gauge eases to, and with its same-card mark.
    void up(const PubCard& card);
    void blink();
    void blinkOff();
    void addUpEf();
    void sameEfOn() { ob_same_ef->show(); }
    void sameEfOff() { ob_same_ef->hide(); }
    void efDamage() { anime->trigger("damage"); }
    void efDead() { anime->setFlag("dead", true); }
    void efJump() { anime->trigger("attack"); }

private:
    Mode mode = Mode::NONE;
    int handPos = -1;
    MyWork::ClickMethodInt button_hand;
    MyWork::ClickMethod button_table;
};

}  // namespace quib
