/*
 * Picks the opponent's move from its hand, its table card and its play style. chooseEnemyMove
 * settles on at most one wish, partly by chance, and falls back to a fixed order of moves when
 * there is none. The match is only read, so the caller has to carry out the returned move.
 */
#include "minigames/pub/pub_enemy_ai.h"

#include <algorithm>

#include "engine/pick.h"

namespace quib {
namespace {

using Kind = PubMove::Kind;
using Hand = std::vector<PubCard>;

constexpr int WHIM_PERCENT = 50;
constexpr float HURT_RATIO = 0.6f;

// Whether a discard is worth considering. KING holds back while its hand has a card at least as
// rare with a smaller gachaPer, because discardAny picks blindly and could throw it away. WEAK
// wants just such a card, and any damage at all.
bool thinksOfHealing(PubAI style, const PubCard& table, const Hand& hand) {
    const bool hurt = table.hpRatio() <= HURT_RATIO;
    const bool holds_better = std::ranges::any_of(
        hand, [&](const PubCard& card) { return card.rare >= table.rare && card.gachaPer < table.gachaPer; });
    switch (style) {
        case PubAI::KING: return hurt && !holds_better;
        case PubAI::NORMAL: return hurt;
        case PubAI::WEAK: return table.hp < table.hpMax && holds_better;
        default: return true;
    }
}

/// The cards that it wants in its hand before it spends a turn on a level-up.
int handBeforeLevelUp(PubAI style) {
    switch (style) {
        case PubAI::KING: return 3;
        case PubAI::NORMAL: return 4;
        case PubAI::WEAK: return 5;
        default: return 0;
    }
}

int cardToPlay(PubAI style, const Hand& hand, Random& random) {
    if (hand.size() == 1) return 0;
    // powerNum is a divisor, so the smallest is the strongest. NORMAL avoids both ends: 4, 9, 6
    // leaves index 2, while two unequal cards leave nothing in between and it plays the weakest.
    const auto strongest = static_cast<int>(std::ranges::min_element(hand, {}, &PubCard::powerNum) - hand.begin());
    const auto weakest = static_cast<int>(std::ranges::max_element(hand, {}, &PubCard::powerNum) - hand.begin());
    switch (style) {
        case PubAI::KING: return strongest;
        case PubAI::WEAK: return weakest;
        case PubAI::RANDOM: return anyIndexOf(hand, random);
        case PubAI::NORMAL: break;
    }
    std::vector<int> middling;
    for (int index = 0; index < std::ssize(hand); ++index) {
        if (index != strongest && index != weakest) middling.push_back(index);
    }
    return middling.empty() ? weakest : anyOf(middling, random);
}

}  // namespace

PubMove chooseEnemyMove(const PubMatch& match, Random& random) {
    const Hand& hand = match.hand_enemy;
    const auto& table = match.table_card[PubSide::ENEMY];
    const bool can_discard = table && !hand.empty();
    const bool can_level_up = match.canLevelUp(PubSide::ENEMY);
    const auto discardAny = [&] { return PubMove{Kind::DISCARD, anyIndexOf(hand, random)}; };

    // A later wish replaces an earlier one. RANDOM with both moves open levels up half the time,
    // discards in a quarter of cases, and otherwise goes on to the fallback below.
    std::optional<PubMove> wish;
    if (can_discard && thinksOfHealing(match.style, *table, hand) && random.chance(WHIM_PERCENT)) wish = discardAny();
    if (can_level_up && std::ssize(hand) >= handBeforeLevelUp(match.style) && random.chance(WHIM_PERCENT)) {
        wish = PubMove{Kind::LEVEL_UP};
    }
    // An empty table gets a card whenever the hand has one, whatever the style.
    if (!table && !hand.empty()) wish = PubMove{Kind::PLAY, cardToPlay(match.style, hand, random)};
    if (wish) return *wish;

    if (match.canDraw(PubSide::ENEMY)) return {Kind::DRAW};
    if (can_discard) return discardAny();
    return {can_level_up ? Kind::LEVEL_UP : Kind::PASS};
}

}  // namespace quib
