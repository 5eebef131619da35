/*
 * Shows the state of a boss part or a summoned monster: HP goes to the gauge, triggers and flags
 * go to all the animators, and the update repeats the tail lash at random intervals once it is
 * switched on.
 */
#include "battle/view/enemy_ob.h"

#include "engine/world.h"

namespace quib::Battle {

void EnemyOb::setHp(int x) {
    constexpr Color SPENT = Color::hex(0x77708f);
    gauge_hp->setNum(x);
    // Nothing here undoes the broken look below if HP rises again.
    if (x > 0) return;
    ob_hp->alpha = 0.45f;
    for (const auto& image : renderers) {
        if (tex_damaged) {
            image->sprite = tex_damaged;
        } else {
            image->color = SPENT;
        }
    }
}

void EnemyOb::ef(std::string_view name) {
    for (const auto& animator : animators) animator->trigger(name);
}

void EnemyOb::setFlag(std::string_view name, bool set) {
    for (const auto& animator : animators) animator->setFlag(name, set);
}

void EnemyOb::efDamage() {
    for (const std::string& trigger : damageTriggers) ef(trigger);
}

void EnemyOb::update(float dt) {
    if (!maoEfTailMany_on) return;
    maoEfTailMany_c -= dt;
    if (maoEfTailMany_c > 0) return;
    maoEfTailMany_c = static_cast<float>(world().decorRandom.range(3, 10));
    maoEfTailMany();
}

}  // namespace quib::Battle
