#pragma once

#include <string>

#include "engine/sprite.h"
#include "state/game_data.h"

namespace quib::Shop {

/// What the shop sells and on what terms. An item is an index of `SaveData::home_orb`: an `Orb`, or a `Service`.
class Wares {
public:
    enum Service { LEVELS = ORB_KINDS, QUEST };
    enum class Refusal { NONE, SOLD_OUT, GOLD, QUESTS_FULL };

    static constexpr int ITEMS = QUEST + 1;
    static constexpr int LEVELS_SOLD = 10'000;

    static bool isOrb(int index) { return index < ORB_KINDS; }
    /// The price of any orb when `num` of its kind are owned; 0 when no more are sold.
    static int getPrice(int num);
    /// The price of a service.
    static int getPrice2(int index);
    /// What the item costs this player now.
    static int priceOf(int index, const SaveData& sd);
    /// Why the item cannot be bought now.
    static Refusal refusalOf(int index, const GameData& gd);

    static std::string getOrbName(int index) { return nameOf(index); }
    static std::string getOrbName(int index, bool english);
    static int getOrbValue(int index, GameData& gd) { return quib::getOrbValue(static_cast<Orb>(index), gd.sd); }

    static const Phrase& nameOf(int index);
    /// In the shopkeeper's words.
    static const Phrase& descriptionOf(int index);
    static Sprite pictureOf(int index);
};

}  // namespace quib::Shop
