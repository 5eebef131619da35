/*
 * Keeps the pub's run in the saved record: it makes the opponents, sets up matches, settles stakes
 * and prizes, and grows the player's collection. `makeGameData` has to come first, because
 * `makeMatch` looks the opponent up by `minic_f` without checking it. A stake goes out through
 * `bet`, and `win` pays for it and moves `minic_f` on. Decks, styles and drawn cards come from the
 * one random source that the run was given.
 */
#include "minigames/pub/pub_run.h"

#include <algorithm>
#include <array>

#include "engine/error.h"
#include "engine/pick.h"

namespace quib {
namespace {

using Para = MiniCardDataLib::Para;

/// New cards join the opponents' decks every so many matches.
constexpr int TIER_MATCHES = 10;
constexpr std::array DEFAULT_CARDS{11, 11, 11, 11, 11, 12, 12, 12, 13, 13};
/// From rarity 1 up. They are rolled from the rarest down, and the first that succeeds counts.
constexpr std::array<int, PubCard::MAX_RARITY> RARITY_CHANCES{40, 30, 25, 20, 10, 1};

/// Up to `count` of the cards, in a random order.
std::vector<int> shuffled(std::vector<int> cards, std::size_t count, Random& random) {
    std::vector<int> deck;
    while (deck.size() < count && !cards.empty()) deck.push_back(takeAnyOf(cards, random));
    return deck;
}

// Match 1 has 10 cards, match 2 has 12, and from match 21 on the cap of 50 holds.
int deckLength(int f) {
    return std::min(10 + 2 * (f - 1), PubRun::MAXDECKNUM);
}

/// How many cards each tier should give to a deck: the early tiers more than their even share, the late ones fewer.
std::vector<int> tierQuotas(int f) {
    const int tiers = (f + TIER_MATCHES - 1) / TIER_MATCHES;
    const int share = deckLength(f) / tiers;
    const int half = tiers / 2;
    std::vector<int> quotas(tiers);
    // With a single tier `half` is 0 and the loop is skipped, so this entry must already stand for
    // the whole deck. With more tiers the loop overwrites it.
    quotas.front() = deckLength(f);
    // Pairs an early tier with a late one. Match 40 has 4 tiers and a share of 50 / 4 = 12: the
    // early ones get 12 + 7 = 19 and 12 + 4 = 16, the late ones 11. The sum of 57 is more than the
    // deck holds, and `makeOpponent` cuts it short. The middle one of an odd number stays 0.
    for (int tier = 0; tier < half; ++tier) {
        const float extra = 0.6f - 0.5f / static_cast<float>(half) * static_cast<float>(tier);
        quotas[tiers - 1 - tier] = std::max(share - 1, 1);
        quotas[tier] = share + static_cast<int>(extra * static_cast<float>(share));
    }
    return quotas;
}

PubAI pickStyle(int f, Random& random) {
    using enum PubAI;
    struct Crowd {
        int first;
        int last;
        std::array<PubAI, 10> styles;
    };
    constexpr Crowd CROWDS[]{
        {1, 30, {WEAK, WEAK, WEAK, WEAK, RANDOM, RANDOM, RANDOM, NORMAL, NORMAL, KING}},
        {31, 49, {WEAK, WEAK, WEAK, RANDOM, RANDOM, RANDOM, NORMAL, NORMAL, NORMAL, KING}},
        {51, 69, {WEAK, WEAK, RANDOM, RANDOM, NORMAL, NORMAL, NORMAL, KING, KING, KING}},
        {71, 99, {WEAK, RANDOM, NORMAL, NORMAL, KING, KING, KING, KING, KING, KING}},
    };
    for (const Crowd& crowd : CROWDS) {
        if (f >= crowd.first && f <= crowd.last) return anyOf(crowd.styles, random);
    }
    // Matches 50, 70 and 100 belong to no crowd, so they get the `KING` for certain.
    return KING;
}

}  // namespace

bool PubRun::makeGameData() {
    bool changed = sd.minic_new;
    if (sd.minic_new) {
        sd.minic_data = std::make_shared<MiniCardSaveData>();
        for (int f = 1; f <= MAXF; ++f) makeOpponent(f);
        makePlayerDefaultCards();
        sd.minic_new = false;
    }
    if (sd.minic_f < 1 || sd.minic_f > MAXF) {
        logLine("The pub has no match {}; going to the nearest", sd.minic_f);
        sd.minic_f = std::clamp(sd.minic_f, 1, MAXF);
        changed = true;
    }
    const int tips = sd.minic_tip;
    gd.addMiniCardTip(0);
    if (sd.minic_tip != tips) {
        logLine("Nobody can hold {} tips; keeping {}", tips, sd.minic_tip);
        changed = true;
    }
    // `|=` runs both repairs even when something has changed already, which `||` would not.
    changed |= mendOpponents();
    changed |= mendCollection();
    return changed;
}

std::vector<int> PubRun::makeGameDataGetCardIDList(int ff) const {
    return cardsWith(Para::APPEARF, ff);
}

void PubRun::makePlayerDefaultCards() {
    setCollection({DEFAULT_CARDS.begin(), DEFAULT_CARDS.end()});
}

PubMatch PubRun::makeMatch() {
    const int index = sd.minic_f - 1;
    const MiniCardSaveData& eData = *sd.minic_data;
    PubMatch match(lib_c, sd.minic_f, gd.getLv(), eData.enemyAI[index]);
    match.deck_brave = shuffled(collection(), MAXDECKNUM, random_);
    // The saved deck is padded to a fixed length, so the count, not the size, marks where its
    // cards end.
    const auto top = eData.enemyDeck[index].begin();
    match.deck_enemy = shuffled({top, top + eData.enemyDeckCardNum[index]}, MAXDECKNUM, random_);

    const CharacterData& hero = *gd.getBraveData().cData;
    match.masterName[PubSide::BRAVE] = hero.nameMemo;
    match.player_hp[PubSide::BRAVE] = hero.getHp();
    match.player_hpMax[PubSide::BRAVE] = hero.getHpMax();
    return match;
}

bool PubRun::bet(int tips) {
    if (tips > sd.minic_tip) return false;
    gd.addMiniCardTip(-tips);
    return true;
}

// A stake of 5 pays 2 * 5 + 1 = 11 tips; `bet` has already taken the 5, so the gain is 6. Even a
// stake of 0 earns one tip. The gold goes by the match just won, which is why its number is kept
// in `f`.
PubRun::Reward PubRun::win(int bet_tip) {
    const int f = sd.minic_f++;
    Reward reward{.gold = GameData::makeGold(f), .tips = winBetTip(bet_tip) + 1};
    gd.addGold(reward.gold);
    gd.addMiniCardTip(reward.tips);
    if (f == PubMatch::MIDDLE_BOSS) sd.minic_clear50 = true;
    if (f == PubMatch::LAST_BOSS) {
        sd.minic_clear = sd.daimao_miniCard = sd.ango[SaveData::PassCode::PUB] = true;
        // Comes after the prize tips are added, so that they are exchanged too.
        reward.exchanged = exchangeTips();
    }
    return reward;
}

int PubRun::gacha() {
    // The loop ends at rarity 1 whether or not that roll succeeds, so rarity 1 takes whatever the
    // rarer ones leave over.
    int rare = PubCard::MAX_RARITY;
    while (!random_.chance(RARITY_CHANCES[rare - 1]) && rare > 1) --rare;

    const std::vector<int> candidates = cardsWith(Para::RARE, rare);
    // Without a card that can be kept, the loop below would go on for ever.
    if (std::ranges::none_of(candidates, [&](int id) { return lib_c.get(id, Para::GACHAPER) > 0; })) {
        fail("{} has no card of rarity {} that can be drawn", lib_c.path(), rare);
    }
    // Picks a card, then keeps it by its own odds or picks again, so `GACHAPER` weighs the cards
    // within a rarity without having to add up to a fixed total.
    for (;;) {
        const int id = anyOf(candidates, random_);
        if (random_.chance(lib_c.get(id, Para::GACHAPER))) return id;
    }
}

std::optional<int> PubRun::buyCard() {
    if (sd.minic_tip <= 0) return std::nullopt;
    const int id = gacha();
    gd.addMiniCardTip(-1);
    gd.addMiniCardCard(id);
    return id;
}

int PubRun::exchangeTips() {
    const int gold = tipToGold(sd.minic_tip);
    sd.minic_tip = 0;
    gd.addGold(gold);
    return gold;
}

void PubRun::debug_first() {
    sd.minic_f = MAXF;
    gd.setDefaultLvMiniGame(MAXF);
    debug_setDefaultCards(MAXF);
}

void PubRun::debug_setDefaultCards(int f) {
    makePlayerDefaultCards();
    // Two draws for each earlier match: none for match 1, 18 for match 10. They cost no tips.
    for (int drawn = 0; drawn < 2 * f - 2; ++drawn) gd.addMiniCardCard(gacha());
}

void PubRun::makeOpponent(int f) {
    std::vector<int> quotas = tierQuotas(f);
    std::vector<int> deck;
    // The last tier takes what is left, so the deck is full before `tier` can run past the quotas.
    // Match 40 gets 19, 16, 11 and then 4 cards.
    for (std::size_t tier = 0; std::ssize(deck) < deckLength(f); ++tier) {
        const int appear = TIER_MATCHES * static_cast<int>(tier + 1);
        const std::vector<int> candidates = makeGameDataGetCardIDList(appear);
        if (candidates.empty()) fail("{} has no card whose APPEARF is {}", lib_c.path(), appear);
        // Every tier that is reached gives a card at least, and the last takes the rest.
        const int left = deckLength(f) - static_cast<int>(deck.size());
        const int count = tier + 1 == quotas.size() ? left : std::clamp(quotas[tier], 1, left);
        for (int i = 0; i < count; ++i) deck.push_back(anyOf(candidates, random_));
    }
    deck.resize(MAXDECKNUM);
    MiniCardSaveData& eData = *sd.minic_data;
    eData.enemyDeck[f - 1] = std::move(deck);
    eData.enemyDeckCardNum[f - 1] = deckLength(f);
    eData.enemyAI[f - 1] = pickStyle(f, random_);
}

bool PubRun::isOpponentSound(int f) const {
    const MiniCardSaveData& eData = *sd.minic_data;
    const std::vector<int>& deck = eData.enemyDeck[f - 1];
    const int length = eData.enemyDeckCardNum[f - 1];
    return length >= PubMatch::HAND_SIZE && length <= MAXDECKNUM && length <= std::ssize(deck) &&
           f <= eData.enemyAI.size() &&
           std::all_of(deck.begin(), deck.begin() + length, [&](int id) { return lib_c.has(id); });
}

bool PubRun::mendOpponents() {
    if (!sd.minic_data) sd.minic_data = std::make_shared<MiniCardSaveData>();
    // Gathered before the styles are padded, since a missing style shows only in the array's size.
    std::vector<int> unsound;
    for (int f = 1; f <= MAXF; ++f) {
        if (!isOpponentSound(f)) unsound.push_back(f);
    }
    if (unsound.empty()) return false;

    logLine("{} of the pub's saved opponents do not fit {}; making them anew", unsound.size(), lib_c.path());
    // A short array does not keep a trailing `KING`, which is its empty value.
    auto& styles = sd.minic_data->enemyAI;
    while (styles.size() < MAXF) styles.push_back(PubAI::KING);
    for (int f : unsound) makeOpponent(f);
    return true;
}

bool PubRun::mendCollection() {
    std::vector<int> cards = collection();
    std::erase_if(cards, [&](int id) { return !lib_c.has(id); });
    if (std::ssize(cards) == sd.minic_cardNum && cards.size() >= PubMatch::HAND_SIZE) return false;

    // Filling up goes on from the same place in the default list: with 4 cards left, its fifth to
    // tenth cards are added.
    logLine("The pub's saved collection does not fit {}; keeping {} cards", lib_c.path(), cards.size());
    while (cards.size() < DEFAULT_CARDS.size()) cards.push_back(DEFAULT_CARDS[cards.size()]);
    setCollection(cards);
    return true;
}

std::vector<int> PubRun::cardsWith(Para column, int value) const {
    std::vector<int> ids = lib_c.ids();
    std::erase_if(ids, [&](int id) { return lib_c.get(id, column) != value; });
    return ids;
}

std::vector<int> PubRun::collection() const {
    const int count = std::min(gd.getMiniCardCardNum(), sd.minic_card.size());
    return {sd.minic_card.begin(), sd.minic_card.begin() + count};
}

// Starts from new slots, so no old card stays behind a shorter list. The copy does not check its
// room: `cards` must fit into `CARDS` slots.
void PubRun::setCollection(const std::vector<int>& cards) {
    sd.minic_card = Slots<int>(SaveData::Length::CARDS);
    std::ranges::copy(cards, sd.minic_card.begin());
    sd.minic_cardNum = static_cast<int>(cards.size());
}

}  // namespace quib
