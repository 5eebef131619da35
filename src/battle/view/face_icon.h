#pragma once

#include <string>
#include <vector>

#include "battle/view/combatant_view.h"
#include "engine/animator.h"
#include "engine/pointer_target.h"
#include "engine/text.h"
#include "foundation/effects/blink_effects.h"
#include "foundation/number_widgets.h"

namespace quib::Battle {

/// The icon of the command that a hero has been given.
class FaceIconSkillIcon : public Component {
public:
    explicit FaceIconSkillIcon(Node& node) : Component(node) {}

    std::vector<Sprite> sprite;
    Ref<Image> img;

    void init(int iconIndex) { img->sprite = sprite.at(iconIndex); }
};

/// A hero's card: its face, HP and SP, its command and place in the order, and the pages that list what it carries.
class FaceIcon : public CombatantView {
public:
    /// Each hero type has this many places in `sprites`, of which its looks fill the first five.
    static constexpr int PLACES_PER_TYPE = 6;

    using CombatantView::CombatantView;

    std::vector<Sprite> sprites;
    Ref<Image> img_face;
    Ref<MyUIImageNum> imgnum_hp;
    Ref<MyUIImageNum> imgnum_sp;
    Ref<Animator> animator;
    Ref<Button> button_face;
    Ref<FaceIconSkillIcon> skillicon;
    Ref<Node> ob_order;
    Ref<MyUIImageNum> num_order;
    Ref<UIImageEffectBlinkColor> ef_blink;
    /// The ring around the hero that is being commanded, and the arrow over one that is waiting to be.
    Ref<Node> ob_chosen;
    Ref<Node> ob_waiting;
    Ref<Node> ob_itemw;
    Ref<Text> text_items;
    /// Shown when the item window has more pages than one.
    Ref<Node> ob_morePages;

    /// A tap on the face calls `button_method` with `index`. The SP gauge is full at `sp`.
    void init(CharacterData::BraveID braveid, int braveImgType, int hp, int hpmax, int sp,
              const std::vector<BattleItemData>& carried, MyWork::ClickMethodInt button_method, int index);

    void setHp(int x) override;
    void setSp(int x) override { imgnum_sp->setNum(x); }
    void efAttack() override { animator->trigger("attack"); }
    void efDamage() override { animator->trigger("damage"); }
    Vec2 getPos() const override { return img_face->node().worldPosition(); }
    void efDead() { img_face->color = {1, 0, 0, 1}; }
    void offDead() { img_face->color = {}; }
    void onBlink();
    void offBlink();

    /// Writes the item window's pages anew.
    void setItems(const std::vector<BattleItemData>& carried);
    void showItemWindow();
    void offItemWindow() { ob_itemw->hide(); }
    void button_itemWindow();

    void setSkillIcon(int itemid);
    void onSkillIcon() { skillicon->node().show(); }
    void offSkillIcon() { skillicon->node().hide(); }
    void setOrder(int x) { num_order->setNum(x); }
    void onOrder() { ob_order->show(); }
    void offOrder() { ob_order->hide(); }

private:
    std::vector<std::string> items;
    std::size_t items_page = 0;
};

/// A count as the item window and the descriptions add it to a text.
std::string countSuffix(int count);

}  // namespace quib::Battle
