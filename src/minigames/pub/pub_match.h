#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "minigames/pub/pub_card.h"
#include "minigames/pub/pub_types.h"
#include "state/shared_enums.h"

namespace quib {

/// The one thing that a side does in its turn.
struct PubMove {
    enum class Kind { PASS, PLAY, DISCARD, LEVEL_UP, DRAW };

    Kind kind = Kind::PASS;
    /// The place in the hand of the card to play or discard.
    int index = 0;

    bool operator==(const PubMove&) const = default;
};

/// The cards and masters of one match in the pub, and what each move does to them.
class PubMatch {
public:
    static constexpr int HAND_SIZE = 5;
    static constexpr int MIDDLE_BOSS = 50;
    static constexpr int LAST_BOSS = 100;

    /// The table must outlive the match.
    PubMatch(const MiniCardDataLib& lib, int number, int hero_level, PubAI enemy_style);

    /// The match's number, from 1.
    int f;
    int braveLv;
    int enemyLv;
    PubAI style;
    BySide<std::string> masterName;
    BySide<int> player_hp;
    BySide<int> player_hpMax;
    /// Card ids, the top one first.
    std::vector<int> deck_brave;
    std::vector<int> deck_enemy;
    /// The player's cards keep their places, while the opponent's close up.
    std::array<std::optional<PubCard>, HAND_SIZE> hand_brave;
    std::vector<PubCard> hand_enemy;
    BySide<std::optional<PubCard>> table_card;

    bool isBossMatch() const { return f == MIDDLE_BOSS || f == LAST_BOSS; }
    /// The first empty place of the player's hand.
    std::optional<int> freeHandSlot() const;
    /// There is a card in the deck and room for it in the hand.
    bool canDraw(PubSide side) const;
    bool canLevelUp(PubSide side) const { return table_card[side] && table_card[side]->canLevelUp(); }

    /// Draws until the hand is full.
    void dealHand(PubSide side);
    /// Clears the fallen cards away and renews the same-card marks.
    void startTurn();
    /// Does nothing unless `canDraw`.
    void draw(PubSide side);
    /// Whatever was on that side's table is lost.
    void play(PubSide side, int index);
    /// Heals the table card, if there is one, by the discarded card's recover point, which it returns.
    int discard(PubSide side, int index);
    /// One level-up attempt of the table card.
    bool tableUpOK(PubSide side, Random& random);

    void upSameCard();
    /// How many level-ups the copies in the hand are worth to the table card.
    int sameCardBonus(PubSide side) const;

    /// Takes a step's damage, healing and power as it is shown.
    void apply(const PubBattleStep& step);
    /// What follows a battle: `GAME_TAP`, `LOSE`, or the win that suits the match.
    PubScene decide() const;

private:
    PubCard takeFromHand(PubSide side, int index);
    int copiesInHand(PubSide side) const;
    bool isOutOfCards(PubSide side) const;

    const MiniCardDataLib* lib_c;
};

}  // namespace quib
