#pragma once

#include <vector>

#include "battle/rules/chara_d.h"
#include "engine/image.h"

namespace quib::Battle {

/// One ailment slot. Its node is shown only while there is an ailment.
class AbnormalIcon : public Component {
public:
    explicit AbnormalIcon(Node& node) : Component(node), img(node.get<Image>()) { offIcon(); }

    /// The pictures of `Abnormal` and of `Abnormal2`, each from its value 1.
    std::vector<Sprite> sprites;
    std::vector<Sprite> sprites2;

    void setIcon(CharaD::Abnormal ab) { show(sprites.at(static_cast<std::size_t>(ab) - 1)); }
    void setIcon(CharaD::Abnormal2 ab) { show(sprites2.at(static_cast<std::size_t>(ab) - 1)); }
    void offIcon() { node().hide(); }

private:
    void show(Sprite sprite) {
        img->sprite = sprite;
        node().show();
    }

    Ref<Image> img;
};

/// What the playback needs of a combatant's display, be it a hero's face or a part of the boss.
class CombatantView : public Component {
public:
    using Component::Component;

    Ref<AbnormalIcon> abnormalIcon;
    Ref<AbnormalIcon> abnormalIcon2;

    virtual void setHp(int x) = 0;
    /// Only the heroes show their SP.
    virtual void setSp(int /*x*/) {}
    virtual void efAttack() = 0;
    virtual void efDamage() = 0;
    /// Where its target marker and the hits on it go, on the canvas.
    virtual Vec2 getPos() const = 0;

    void setAbnormal(CharaD::Abnormal ab) { abnormalIcon->setIcon(ab); }
    void offAbnormal() { abnormalIcon->offIcon(); }
    void setAbnormal2(CharaD::Abnormal2 ab) { abnormalIcon2->setIcon(ab); }
    void offAbnormal2() { abnormalIcon2->offIcon(); }
};

}  // namespace quib::Battle
