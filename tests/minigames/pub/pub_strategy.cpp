#include "minigames/pub/pub_strategy.h"

#include <algorithm>

#include "minigames/pub/pub_battle.h"

namespace quib {
namespace {

using enum PubSide;
using Kind = PubMove::Kind;

/// Stamina times punch, with the elements on both sides taken into account.
double worth(const PubCard& card, const std::optional<PubCard>& foe) {
    const double plain = static_cast<double>(card.hp) * card.power;
    if (!foe) return plain;
    return plain * PubBattle::elementFactor(card.element, foe->element).value_or(1) /
           PubBattle::elementFactor(foe->element, card.element).value_or(1);
}

}  // namespace

PubMove chooseSensibleMove(const PubMatch& match) {
    const auto& mine = match.table_card[BRAVE];
    const auto& foe = match.table_card[ENEMY];
    std::vector<int> held;
    for (int slot = 0; slot < PubMatch::HAND_SIZE; ++slot) {
        if (match.hand_brave[slot]) held.push_back(slot);
    }
    std::ranges::stable_sort(held, {}, [&](int slot) { return worth(*match.hand_brave[slot], foe); });

    const bool can_draw = match.canDraw(BRAVE);
    if (!mine) return held.empty() ? PubMove{can_draw ? Kind::DRAW : Kind::PASS} : PubMove{Kind::PLAY, held.back()};
    if (can_draw && held.size() < 2) return {Kind::DRAW};

    // A level-up pays until the power's divisor is down to 1; the likelier it is, the sooner it comes before a draw.
    const int divisor = mine->powerNum - mine->upNum - match.sameCardBonus(BRAVE) + (foe ? foe->upNum : 0);
    const bool gains = mine->canLevelUp() && divisor > 1;
    if (gains && mine->upChance() >= 50) return {Kind::LEVEL_UP};
    if (can_draw) return {Kind::DRAW};
    if (held.size() > 2 && !match.deck_brave.empty() && mine->hpRatio() < 0.8f) return {Kind::DISCARD, held.front()};
    return {mine->canLevelUp() ? Kind::LEVEL_UP : Kind::PASS};
}

int chooseSensibleBet(int tips) {
    for (const int stake : {10, 5, 3, 1}) {
        if (2 * stake <= tips) return stake;
    }
    return 0;
}

}  // namespace quib
