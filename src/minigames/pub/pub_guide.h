#pragma once

#include "engine/text.h"
#include "minigames/pub/pub_match.h"

namespace quib {

/// Keeps the table easy to read: a ribbon says whose turn it is, and on the player's turn whatever can be tapped is
/// marked and a note over the message window explains it.
class PubGuide : public Component {
public:
    enum class Phase { READY, PLAYER, OPPONENT, BATTLE, WON, LOST };

    using Component::Component;

    Ref<Image> img_ribbon;
    Ref<Text> text_ribbon;
    /// Behind the master whose turn it is.
    BySide<Ref<Node>> ob_halo;
    /// The hand is dimmed while it cannot be used.
    Ref<Node> ob_hand;
    Ref<Node> ob_handMark;
    Ref<Node> ob_drawMark;
    Ref<Node> ob_upMark;
    Ref<Text> text_upChance;
    Ref<Node> ob_note;
    Ref<Text> text_noteTitle;
    Ref<Text> text_note;

    /// Also takes the marks and the note away.
    void announce(Phase phase);
    /// Marks what the player can do. Once the deck has been tried in vain, only the hand is left.
    void offer(const PubMatch& match, bool hand_only);
    /// Tells what the selected card is, and what would come of playing or discarding it.
    void explain(const PubMatch& match, const PubCard& selected);
    void withdraw();

    /// One line on what a card's ability does, and how often.
    static std::string describeAbility(const PubCard& card);
};

}  // namespace quib
