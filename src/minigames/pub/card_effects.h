#pragma once

#include <array>
#include <optional>

#include "engine/node.h"
#include "minigames/pub/pub_match.h"

// What moves and decorates the pub's cards. A speed is half the units that a card covers in a second.

namespace quib {

/// The places of the player's hand.
using HandPositions = std::array<Ref<Node>, PubMatch::HAND_SIZE>;

/// A face-down card that flies from the deck to a place in the hand.
class MiniCardEfYamaCard : public Component {
public:
    using Component::Component;

    HandPositions rect_pos_hand;
    float speed = 10;
    /// Its size in flight, as a multiple of the deck's.
    float scale = 1.6f;

    void moveStart(int pos);
    /// Goes back to the deck, and hides.
    void off();
    bool isEnd() const { return !move_on; }

    void update(float dt) override;

private:
    /// Where its first flight started.
    std::optional<Vec2> basePos;
    bool move_on = false;
    int move_targetPos = 0;
};

/// Slides a played card onto the table, and then leaves it there.
class MiniCardEfHandToTable : public Component {
public:
    MiniCardEfHandToTable(Node& node, Node& target) : Component(node), rect_pos_table(target) {}

    Ref<Node> rect_pos_table;
    float speed = 1000;

    void update(float dt) override;
};

/// The same-card mark: while its node is shown, it sends out one ring after another.
class SameCardEf : public Component {
public:
    using Component::Component;

    /// One ring: an image with a `QuestPowerEf`.
    Prefab qpe_base;
    /// Seconds between two rings.
    float time = 0.3f;
    /// Only a note for its owner: showing and hiding the node is what starts and stops the rings.
    bool loop_on = false;

    void on();
    void off() { loop_on = false; }

    void start() override { on(); }
    void update(float dt) override;

private:
    float timeC = 0;
};

}  // namespace quib
