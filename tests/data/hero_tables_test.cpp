/*
 * Checks the tables of hero types and hero abilities, and that the help table has its rows. Both
 * hero tests first demand a row for each id from BRAVE to PENGUIN and then go through BRAVE_TYPES.
 * Several values exist in code as well as in the table, and the tests keep the two in step.
 */
#include "data/table_check.h"
#include "state/character_data.h"
#include "state/tables.h"

namespace quib {
namespace {

using Merit = BraveMeritDataLib::Para;

TEST_F(Data, EveryHeroTypeHasItsNameAndItsChancesInTheTower) {
    const BraveDataLib types;
    const TableCheck check(types);
    check.expectRows(CharacterData::BRAVE, CharacterData::PENGUIN);
    for (const auto type : CharacterData::BRAVE_TYPES) {
        for (bool english : {false, true}) {
            // The flag is global and must be set before the two names are fetched, so that both
            // are compared in the same language.
            language::english = english;
            check.expect(types.name(type).str() == CharacterData::getBraveTypeName(type), type,
                         english ? BraveDataLib::Para::NAMEEN : BraveDataLib::Para::NAME, "is not the type's name");
        }
        check.expectWithin(type, BraveDataLib::Para::MINIBATTLE_CRITICAL, 0, 89);
        check.expectWithin(type, BraveDataLib::Para::MINIBATTLE_AVOID, 0, 89);
    }
}

TEST_F(Data, HeroAbilitiesFitTheRules) {
    const BraveMeritDataLib merits;
    const TableCheck check(merits);
    check.expectRows(CharacterData::BRAVE, CharacterData::PENGUIN);
    // Runs on across all hero types and is not reset for each, because the limit applies to their
    // sum. Since it is checked after each addition, the report starts at the cell that breaks the
    // limit: running totals of 3, 6 and 9 fail at the third.
    int special_times = 0;
    for (const auto type : CharacterData::BRAVE_TYPES) {
        // Runs to the last column, so an ability added at the end is covered too.
        for (int column = static_cast<int>(Merit::LUCKY); column < merits.columnCount(); ++column) {
            check.expectWithin(type, column, 0, 99);
        }
        for (Merit kind : {Merit::LUCKYTIME, Merit::GODTIME, Merit::GODDESS}) {
            special_times += merits.get(type, kind);
            check.expect(special_times <= 8, type, kind, "lets a day have more than 24 special times");
        }
        // The cave's two bonuses are fixed in its rules, and the table only shows them.
        const int rice = type == CharacterData::BRAVE2 ? 10 : 0;
        const int recruits = type == CharacterData::PENGUIN ? 10 : 0;
        check.expectWithin(type, Merit::DUN_RICEBALL, rice, rice);
        check.expectWithin(type, Merit::DUN_NAKAMA, recruits, recruits);
    }
}

TEST_F(Data, EveryHelpHasATitle) {
    TableCheck(Help::DataLib()).expectRows(1, 11);
}

}  // namespace
}  // namespace quib
