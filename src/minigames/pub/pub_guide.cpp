/*
 * Drives the player's prompts: the ribbon and halos for each phase, and the marks and note of the
 * player's turn. announce ends by clearing marks and note, so offer has to follow it; explain then
 * rewrites the note once a card is selected. No game state is kept here, as the match is passed in
 * on each call that needs it.
 */
#include "minigames/pub/pub_guide.h"

#include <fmt/format.h>

#include "engine/animator.h"
#include "foundation/ui/kit.h"

namespace quib {
namespace {

using Phase = PubGuide::Phase;

constexpr float RESTING_BRIGHTNESS = 0.6f;

struct Ribbon {
    Phrase wording;
    Color color;
};

Ribbon ribbonOf(Phase phase) {
    switch (phase) {
        case Phase::PLAYER: return {{"あなたの番", "Your turn"}, ui::BLUE};
        case Phase::OPPONENT: return {{"相手の番", "Rival's turn"}, ui::RED};
        case Phase::BATTLE: return {{"バトル！", "Battle!"}, ui::PURPLE};
        case Phase::WON: return {{"勝利！", "Victory!"}, ui::GOLD};
        case Phase::LOST: return {{"敗北…", "Defeat..."}, Color::hex(0x6b6385)};
        default: return {{"いざ勝負！", "Ready?"}, ui::PURPLE};
    }
}

// describeAbility joins this text to the one from abilityName, so an ability added to the enum
// needs an entry in both.
Phrase effectOf(PubAbility ability) {
    switch (ability) {
        case PubAbility::FLAME: return {"攻撃が火属性になる", "attacks with fire"};
        case PubAbility::TOUGH: return {"ダメージを半分にする", "takes half damage"};
        case PubAbility::BITE: return {"必ずクリティカル", "lands a critical hit"};
        case PubAbility::ACCUMULATE: return {"次の攻撃が2倍になる", "doubles its next attack"};
        case PubAbility::WATER_RESISTANT: return {"水の弱点をなくす", "shrugs off water"};
        case PubAbility::CHAOS: return {"マスターへのダメージ増", "hits the master harder"};
        case PubAbility::HEALING: return {"攻撃の後で回復する", "heals after attacking"};
        case PubAbility::DARK_SWORD: return {"もう一度攻撃する", "strikes twice"};
        case PubAbility::BLAZE: return {"地に強く、水に耐える", "burns ground, resists water"};
        case PubAbility::BLUE: return {"属性に強く、主を癒す", "beats elements, heals you"};
        default: return {};
    }
}

Phrase adviceFor(const PubMatch& match) {
    if (match.table_card[PubSide::BRAVE]) {
        return {"山札で1枚引く／場のカードを強化する\n手札を選んで、出すか捨てる（場のカードが回復）",
                "Draw from the deck, level up your table card,\nor pick a hand card to play or discard."};
    }
    return {"場が空だと、相手の攻撃があなたに直撃！\n手札を選んで場に出そう。",
            "With no card on the table, attacks hit you!\nPick a card from your hand and play it."};
}

}  // namespace

void PubGuide::announce(Phase phase) {
    const Ribbon ribbon = ribbonOf(phase);
    text_ribbon->setText(ribbon.wording);
    img_ribbon->color = ribbon.color;
    img_ribbon->node().get<Animator>().trigger("change");
    // A halo marks the winner as well as the side to move: LOST lights the opponent's, while READY
    // and BATTLE light neither.
    ob_halo[PubSide::BRAVE]->setActive(phase == Phase::PLAYER || phase == Phase::WON);
    ob_halo[PubSide::ENEMY]->setActive(phase == Phase::OPPONENT || phase == Phase::LOST);
    ob_hand->pose.brightness = phase == Phase::PLAYER ? 1 : RESTING_BRIGHTNESS;
    withdraw();
}

void PubGuide::offer(const PubMatch& match, bool hand_only) {
    for (int pos = 0; pos < PubMatch::HAND_SIZE; ++pos) {
        // Child number pos is the rim of hand slot pos, so the marks must be built in slot order.
        ob_handMark->children()[pos]->setActive(match.hand_brave[pos].has_value());
    }
    ob_handMark->show();
    ob_drawMark->setActive(!hand_only && match.canDraw(PubSide::BRAVE));
    ob_upMark->setActive(!hand_only && match.canLevelUp(PubSide::BRAVE));
    // With an empty table there is no rarity to read a chance from, so the text stays as it was.
    if (const auto& card = match.table_card[PubSide::BRAVE]) {
        text_upChance->setText(fmt::format("{} {}%", Phrase{"強化する", "Level up"}.str(), card->upChance()));
    }
    ob_note->show();
    if (hand_only) {
        text_noteTitle->setText(Phrase{"手札がいっぱい！", "Your hand is full!"});
        text_note->setText(Phrase{"手札を選ぶか、パスしよう。", "Pick a hand card, or pass."});
    } else {
        text_noteTitle->setText(Phrase{"できることは1ターンに1つ", "One move a turn"});
        text_note->setText(adviceFor(match));
    }
}

void PubGuide::explain(const PubMatch& match, const PubCard& selected) {
    // Of the marks, just those on the hand go. The note gets new words but is not shown here, so
    // offer must have shown it already.
    ob_handMark->hide();
    // A fifth of the selected card's maximum, in whole points: 124 gives 24. PubMatch::discard
    // heals by the same figure, though the table card's own maximum can cut it short.
    const int healing = selected.getRecoverPoint();
    const Phrase outcome =
        match.table_card[PubSide::BRAVE]
            ? Phrase{fmt::format("出すと場のカードと交代／捨てると{}回復", healing),
                     fmt::format("Play replaces your card. Discard heals {}.", healing)}
            : Phrase{"場が空なので、捨てても何も起きない", "With an empty table, a discard does nothing."};
    text_noteTitle->setText(fmt::format("{} ★{}", selected.name.str(), selected.rare));
    text_note->setText(describeAbility(selected) + "\n" + outcome.str());
}

void PubGuide::withdraw() {
    ob_handMark->hide();
    ob_drawMark->hide();
    ob_upMark->hide();
    ob_note->hide();
}

std::string PubGuide::describeAbility(const PubCard& card) {
    // The percentage comes from the card, so two cards with one ability can differ. Bite at 30
    // reads "Bite 30%: lands a critical hit" in English.
    if (card.ability == PubAbility::NONE) return Phrase{"特技なし", "No ability"};
    return fmt::format("{} {}%: {}", abilityName(card.ability).str(), card.abilityPer, effectOf(card.ability).str());
}

}  // namespace quib
