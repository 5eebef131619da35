/*
 * Holds the rules of a match: drawing, playing, discarding, level-ups, the bonus for matching
 * cards, and who has won. startTurn clears fallen cards and refreshes the matching flags, apply
 * books one battle step at a time, and decide reads the result. The player's hand has fixed slots
 * that may be empty, whereas the opponent's is a list without gaps, so several methods treat the
 * two sides differently.
 */
#include "minigames/pub/pub_match.h"

#include <algorithm>
#include <utility>

#include "state/game_data.h"
#include "state/safe_math.h"

namespace quib {
namespace {

using enum PubSide;

/// By the number of copies in the hand.
constexpr std::array<int, PubMatch::HAND_SIZE + 1> SAME_CARD_BONUS{0, 0, 1, 2, 4, 7};

Phrase opponentName(int f) {
    if (f == PubMatch::MIDDLE_BOSS) return {"酒場の主人", "Owner"};
    if (f == PubMatch::LAST_BOSS) return {"覆面白髭", "WhiteMask"};
    return f < PubMatch::MIDDLE_BOSS ? Phrase{"とある村人", "Villager"} : Phrase{"とある魔術師", "Magician"};
}

// The deck must not be empty; draw makes sure of it through canDraw.
int takeTop(std::vector<int>& deck) {
    const int id = deck.front();
    deck.erase(deck.begin());
    return id;
}

}  // namespace

PubMatch::PubMatch(const MiniCardDataLib& lib, int number, int hero_level, PubAI enemy_style)
    : f(number), braveLv(hero_level), enemyLv(GameData::makeMiniGameDefaultLv(f)), style(enemy_style), lib_c(&lib) {
    masterName[ENEMY] = opponentName(f);
    player_hp[ENEMY] = player_hpMax[ENEMY] = CharacterData::makeDefaultPara(enemyLv);
}

std::optional<int> PubMatch::freeHandSlot() const {
    for (int slot = 0; slot < HAND_SIZE; ++slot) {
        if (!hand_brave[slot]) return slot;
    }
    return std::nullopt;
}

bool PubMatch::canDraw(PubSide side) const {
    if (side == BRAVE) return !deck_brave.empty() && freeHandSlot();
    return !deck_enemy.empty() && hand_enemy.size() < HAND_SIZE;
}

void PubMatch::dealHand(PubSide side) {
    while (canDraw(side)) draw(side);
}

void PubMatch::startTurn() {
    for (PubSide side : PUB_SIDES) {
        if (table_card[side] && table_card[side]->dead) table_card[side].reset();
    }
    // Comes after the clearing, because the flags depend on which card is still on the table.
    upSameCard();
}

void PubMatch::draw(PubSide side) {
    if (!canDraw(side)) return;
    if (side == BRAVE) {
        hand_brave[*freeHandSlot()].emplace(*lib_c, takeTop(deck_brave), braveLv);
    } else {
        hand_enemy.emplace_back(*lib_c, takeTop(deck_enemy), enemyLv);
    }
}

void PubMatch::play(PubSide side, int index) {
    table_card[side] = takeFromHand(side, index);
}

int PubMatch::discard(PubSide side, int index) {
    // The card is gone from the hand before anyone is healed, and the full amount is returned even
    // with an empty table or when addHp caps it.
    const int healing = takeFromHand(side, index).getRecoverPoint();
    if (table_card[side]) table_card[side]->addHp(healing);
    return healing;
}

bool PubMatch::tableUpOK(PubSide side, Random& random) {
    // canLevelUp has to be asked first, as the roll reads the table card. Success adds to upNum
    // and leaves level, HP and power alone.
    if (!canLevelUp(side) || !random.chance(table_card[side]->upChance())) return false;
    ++table_card[side]->upNum;
    return true;
}

void PubMatch::upSameCard() {
    for (PubSide side : PUB_SIDES) {
        if (table_card[side]) table_card[side]->samecard = sameCardBonus(side) > 0;
    }
    const auto& table = table_card[BRAVE];
    for (auto& card : hand_brave) {
        if (card) card->samecard = table && table->samecard && card->id == table->id;
    }
}

int PubMatch::sameCardBonus(PubSide side) const {
    // The table card itself is not counted. Three copies in hand give 2, while a single one gives
    // 0 and so sets no flag.
    return SAME_CARD_BONUS.at(copiesInHand(side));
}

void PubMatch::apply(const PubBattleStep& step) {
    const PubSide side = step.side();
    // A negative figure counts as none: damage 30 with recover -1 is a change of -30.
    const int change = std::max(step.recover, 0) - std::max(step.damage, 0);
    if (step.isOnCard() && table_card[side]) {
        table_card[side]->addHp(change);
        table_card[side]->addPower += step.addPower;
    } else if (step.isOnMaster() && change != 0) {
        const int hp = safeAdd(player_hp[side], change);
        // Damage stops at 0 and healing at the maximum: 50 damage at 40 HP leaves 0.
        player_hp[side] = change < 0 ? std::max(hp, 0) : std::min(hp, player_hpMax[side]);
    }
}

PubScene PubMatch::decide() const {
    // The order settles ties: the player loses when both sides are out of cards, or when both
    // masters are at 0 with cards left. An opponent who alone is out of cards loses even if the
    // player's HP is 0.
    if (isOutOfCards(BRAVE)) return PubScene::LOSE;
    if (!isOutOfCards(ENEMY)) {
        if (player_hp[BRAVE] <= 0) return PubScene::LOSE;
        if (player_hp[ENEMY] > 0) return PubScene::GAME_TAP;
    }
    return f == MIDDLE_BOSS ? PubScene::WIN50 : f == LAST_BOSS ? PubScene::CLEAR : PubScene::WIN;
}

PubCard PubMatch::takeFromHand(PubSide side, int index) {
    // The slot is left empty and the others keep their positions; value() throws if it held
    // nothing. For the opponent, erase moves later cards down by one.
    if (side == BRAVE) return std::exchange(hand_brave.at(index), std::nullopt).value();
    PubCard card = std::move(hand_enemy.at(index));
    hand_enemy.erase(hand_enemy.begin() + index);
    return card;
}

int PubMatch::copiesInHand(PubSide side) const {
    if (!table_card[side]) return 0;
    const int id = table_card[side]->id;
    if (side == ENEMY) return static_cast<int>(std::ranges::count(hand_enemy, id, &PubCard::id));
    return static_cast<int>(std::ranges::count_if(hand_brave, [id](auto& card) { return card && card->id == id; }));
}

bool PubMatch::isOutOfCards(PubSide side) const {
    // A card that has just fallen still counts, until the next turn clears it away.
    if (table_card[side]) return false;
    if (side == ENEMY) return deck_enemy.empty() && hand_enemy.empty();
    return deck_brave.empty() && std::ranges::none_of(hand_brave, [](auto& card) { return card.has_value(); });
}

}  // namespace quib
