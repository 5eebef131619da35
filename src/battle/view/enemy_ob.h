#pragma once

#include <string>
#include <vector>

#include "battle/view/combatant_view.h"
#include "engine/animator.h"
#include "engine/text.h"
#include "foundation/gauge.h"

namespace quib::Battle {

/// The display of one part of a boss, or of a summoned monster.
class EnemyOb : public CombatantView {
public:
    using CombatantView::CombatantView;

    Ref<Node> rect_pos;
    /// The gauge, with the name and the ailments.
    Ref<Node> ob_hp;
    Ref<Gauge> gauge_hp;
    Ref<Text> text_name;
    /// The layers of its animation. Each gets every trigger and flag, and answers those that it knows.
    std::vector<Ref<Animator>> animators;
    std::vector<std::string> damageTriggers{"damage"};
    /// The pictures that show it broken: they change to `tex_damaged`, or darken when there is none.
    std::vector<Ref<Image>> renderers;
    Sprite tex_damaged;
    Ref<Image> img_summon;

    void init(int maxhp) { gauge_hp->setInit(maxhp, maxhp); }
    void setHp(int x) override;
    void onHpGauge() { ob_hp->show(); }
    void offHpGauge() { ob_hp->hide(); }

    void ef(std::string_view name);
    void setFlag(std::string_view name, bool set = true);
    void efDamage() override;
    void efAttack() override { ef("attack"); }
    Vec2 getPos() const override { return rect_pos->worldPosition(); }

    void maoWingOpen() { setFlag("wing_open"); }
    /// From now on the tail lashes every few seconds.
    void maoTailManyStart() { maoEfTailMany_on = true; }
    void maoEfTailMany() { ef("tale_many"); }

    void update(float dt) override;

private:
    bool maoEfTailMany_on = false;
    float maoEfTailMany_c = 0;
};

}  // namespace quib::Battle
