/*
 * Moves cards at a steady speed to a target node and sends out the rings of the same-card mark. A
 * flight is over when the position equals the target's exactly.
 */
#include "minigames/pub/card_effects.h"

#include "foundation/effects/quest_power_ef.h"

namespace quib {
namespace {

/// One frame's way towards a sibling's place. True on arrival.
bool approach(Node& node, const Node& target, float speed, float dt) {
    node.position = moveTowards(node.position, target.position, speed * dt * 2);
    return node.position == target.position;
}

}  // namespace

void MiniCardEfYamaCard::moveStart(int pos) {
    // The deck's place is noted once. A later call may find the card away from it, and would then
    // note the wrong spot for `off`.
    if (!basePos) basePos = node().position;
    move_on = true;
    move_targetPos = pos;
    node().show();
}

void MiniCardEfYamaCard::off() {
    move_on = false;
    node().position = basePos.value_or(node().position);
    node().setScale(1);
    node().hide();
}

void MiniCardEfYamaCard::update(float dt) {
    if (!move_on) return;
    node().setScale(scale);
    move_on = !approach(node(), *rect_pos_hand.at(move_targetPos), speed, dt);
}

void MiniCardEfHandToTable::update(float dt) {
    if (approach(node(), *rect_pos_table, speed, dt)) removeComponent();
}

void SameCardEf::on() {
    loop_on = true;
    // A full timer makes the first ring come with the next update, not after `time` seconds.
    timeC = time;
}

void SameCardEf::update(float dt) {
    constexpr float RING_SECONDS = 0.5f;
    constexpr float RING_END_SCALE = 3;
    timeC += dt;
    if (timeC < time) return;
    timeC = 0;
    auto& ring = node().instantiate(qpe_base).get<QuestPowerEf>();
    const Color color = ring.img->color;
    ring.init(RING_SECONDS, RING_END_SCALE, color);
    ring.setDefaultAlpha(color.a);
}

}  // namespace quib
