#pragma once

#include "foundation/phrase.h"
#include "state/minigame_tables.h"

namespace quib {

/// The values of the card table's `ABILITY_ID`.
enum class PubAbility {
    NONE,
    FLAME,
    TOUGH,
    BITE,
    ACCUMULATE,
    WATER_RESISTANT,
    CHAOS,
    HEALING,
    DARK_SWORD,
    BLAZE,
    BLUE
};

/// Empty for no ability.
Phrase abilityName(PubAbility ability);

/// One card of the pub at a level: its row of the card table, and what has happened to it in the match.
struct PubCard {
    /// The most level-ups that a card can take.
    static constexpr int MAXUP = 8;
    static constexpr int MAX_RARITY = 6;

    /// In full health.
    PubCard(const MiniCardDataLib& lib, int cardid, int level);

    int id;
    Phrase name;
    int rare;
    int gachaPer;
    /// The divisor of its power: lower is stronger.
    int powerNum;
    MonsterElement element;
    PubAbility ability;
    int abilityPer;
    int lv;
    int hpMax;
    int hp;
    int power;

    int upNum = 0;
    /// Its owner holds two or more cards like the one on the table, and this is one of them or that one.
    bool samecard = false;
    /// The factor of its next strike.
    float addPower = 1;
    /// In the middle of a second strike.
    bool doubleAttack = false;
    /// Set as soon as the blow that fells it is worked out, ahead of the playback.
    bool dead = false;

    /// HP stays within 0 and its maximum.
    void addHp(int x);
    float hpRatio() const { return static_cast<float>(hp) / static_cast<float>(hpMax); }
    /// What it heals when it is discarded.
    int getRecoverPoint() const { return hpMax / 5; }
    bool canLevelUp() const { return upNum < MAXUP; }
    /// The percentage of level-up attempts that succeed: the rarer the card, the lower.
    int upChance() const;

    int getHp() const { return hp; }
    int getHpMax() const { return hpMax; }
    int getUpNum() const { return upNum; }
    bool isDead() const { return dead; }
    void setDead() { dead = true; }
    bool isSameCard() const { return samecard; }
    /// A strength score.
    int getTuyosa() const;
};

}  // namespace quib
