/*
 * Checks the pub's card table from two sides. The first test holds each card to the ranges that
 * play allows, and the second makes sure that the cards together leave no tier, rarity, ability or
 * element without a card.
 */
#include <set>

#include "data/table_check.h"
#include "minigames/pub/pub_card.h"

namespace quib {
namespace {

using Para = MiniCardDataLib::Para;

// Both limits follow the last name of their enum, so a value added after it must be entered here
// too.
constexpr int LAST_ABILITY = static_cast<int>(PubAbility::BLUE);
constexpr int LAST_ELEMENT = static_cast<int>(MonsterElement::DARK);

TEST_F(Data, EveryPubCardCanBePlayed) {
    const MiniCardDataLib lib;
    const TableCheck check(lib);
    check.expectRows(11, 44);
    for (int id : lib.ids()) {
        check.expectSprite(id, Para::ID, "img/enemyL/dan_e" + std::to_string(id) + "@2x");
        check.expectWithin(id, Para::APPEARF, 0, 100);
        check.expect(lib.get(id, Para::APPEARF) % 10 == 0, id, Para::APPEARF, "must be a multiple of 10");
        check.expectWithin(id, Para::GACHAPER, 0, 100);
        check.expectWithin(id, Para::RARE, 1, PubCard::MAX_RARITY);
        check.expectWithin(id, Para::HPNUM, 1, 9);
        check.expectWithin(id, Para::POWERNUM, 1, 9);
        check.expectWithin(id, Para::ELEMENT, 0, LAST_ELEMENT);
        check.expectWithin(id, Para::ABILITY_ID, 0, LAST_ABILITY);
        const bool able = lib.get(id, Para::ABILITY_ID) != 0;
        // Ability and chance go together: a card with an ability needs a chance of 1 to 100, and a
        // card without one must have 0.
        check.expectWithin(id, Para::ABILITY_PER, able ? 1 : 0, able ? 100 : 0);
    }
}

TEST_F(Data, ThePubHasCardsOfEveryTierRarityAbilityAndElement) {
    const MiniCardDataLib lib;
    const auto expectEvery = [&](const char* what, Para column, int step, int last) {
        std::set<int> values;
        for (int id : lib.ids()) {
            // A rarity counts only if a card with a GACHAPER above 0 has it; the other columns
            // count every card.
            if (column != Para::RARE || lib.get(id, Para::GACHAPER) > 0) values.insert(lib.get(id, column));
        }
        // Starts at step and not at 0, so no card without an ability or element is demanded. For
        // APPEARF it asks for 10, 20 and so on up to 100.
        for (int value = step; value <= last; value += step) {
            EXPECT_TRUE(values.contains(value)) << lib.path() << " has no card of " << what << " " << value;
        }
    };
    expectEvery("APPEARF", Para::APPEARF, 10, 100);
    expectEvery("a GACHAPER above 0 and RARE", Para::RARE, 1, PubCard::MAX_RARITY);
    expectEvery("ABILITY_ID", Para::ABILITY_ID, 1, LAST_ABILITY);
    expectEvery("ELEMENT", Para::ELEMENT, 1, LAST_ELEMENT);
}

}  // namespace
}  // namespace quib
