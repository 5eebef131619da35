#pragma once

#include <functional>
#include <vector>

#include "engine/text_input.h"
#include "state/game_data.h"

// The pages of the parameter window. Each fills itself once, when it is first shown.

namespace quib {
namespace ParaWindow {

/// The hero's name, portrait and parameters, the abilities in effect, and the way left to the castle.
class PagePara : public Component {
public:
    using Component::Component;

    Ref<TextInput> input_name;
    Ref<Image> portrait;
    Ref<Text> text_para;
    Ref<Text> text_ability;
    /// A hero of the box is not on the road, so its type takes the castle's place.
    Ref<Node> roadNote;
    Ref<Text> text_mao;
    Ref<Node> boxNote;
    Ref<Text> typeName;

    void up();
    void start() override { up(); }
};

/// What the hero carries.
class PageItems : public Component {
public:
    using Component::Component;

    Ref<Text> text_text;
    /// Shown when there is nothing to list.
    Ref<Node> emptyNote;
    /// The layout's way to put an item's slab and picture behind the next line of the text.
    std::function<void(int item_id)> addRow;

    void up();
    void start() override { up(); }
};

/// The ranking's rewards, earned or not.
class PageRankingMerit : public Component {
public:
    using Component::Component;

    Ref<Text> text_text;

    void setText();
    void start() override { setText(); }
};

}  // namespace ParaWindow

/// One kind of orb: how many are owned, and what they do.
class PageOrb : public Component {
public:
    PageOrb(Node& node, Orb orb) : Component(node), OrbIndex(static_cast<int>(orb)) {}

    const int OrbIndex;
    Ref<Text> text_title;
    Ref<Text> text_num;
    Ref<Text> text_des;
    /// One for each orb that can be owned.
    std::vector<Ref<Node>> pips;

    void up();
    void start() override { up(); }
};

}  // namespace quib
