#pragma once

#include <optional>
#include <vector>

#include "minigames/pub/pub_match.h"
#include "state/game_data.h"

namespace quib {

/// The pub's share of the saved record: the hundred opponents, the tips and the card collection. It changes the live
/// record, and leaves the saving to its caller.
class PubRun {
public:
    static constexpr int MAXF = MINIGAME_FLOORS;
    static constexpr int MAXDECKNUM = 50;

    /// What a won match has paid.
    struct Reward {
        int gold = 0;
        int tips = 0;
        /// After the last match, the gold for all the tips.
        int exchanged = 0;
    };

    PubRun(GameData& data, Random& random) : gd(data), sd(data.sd), random_(random) {}

    const MiniCardDataLib lib_c;

    /// Builds a new run when one is due, and rebuilds whatever of the saved one does not fit the card table. True when
    /// that changed the record.
    bool makeGameData();
    /// The cards that opponents start to use in the ten matches up to `ff`.
    std::vector<int> makeGameDataGetCardIDList(int ff) const;
    void makePlayerDefaultCards();

    /// The next match, with both decks shuffled.
    PubMatch makeMatch();
    /// Takes the stake, if the player has that many tips.
    bool bet(int tips);
    /// Pays for the present match and moves on to the next.
    Reward win(int bet_tip);

    /// A card id by the draw machine's odds.
    int gacha();
    /// Spends a tip on a card for the collection; nothing without a tip.
    std::optional<int> buyCard();
    /// Turns every tip into gold, and returns the gold.
    int exchangeTips();
    static int winBetTip(int x) { return 2 * x; }
    static int tipToGold(int tipp) { return 10 * tipp; }

    /// For developers: goes to the last match, with the level and the cards for it.
    void debug_first();
    /// For developers: the collection of someone who has drawn two cards after each match before `f`.
    void debug_setDefaultCards(int f);

private:
    void makeOpponent(int f);
    bool isOpponentSound(int f) const;
    bool mendOpponents();
    bool mendCollection();
    std::vector<int> cardsWith(MiniCardDataLib::Para column, int value) const;
    std::vector<int> collection() const;
    void setCollection(const std::vector<int>& cards);

    GameData& gd;
    SaveData& sd;
    Random& random_;
};

}  // namespace quib
