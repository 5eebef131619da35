#pragma once

#include <vector>

#include "engine/scroll_view.h"
#include "menus/box/set_ctr.h"
#include "menus/parameters/para_window.h"
#include "menus/portraits.h"

namespace quib::BraveBox {

/// The hero box: a row of the kept heroes, any of whom can be looked at, made the active one or deleted.
class BoxCtr : public Component, public Portraits {
public:
    static constexpr float SLOT_PITCH = 260;

    explicit BoxCtr(Node& node) : Component(node), gd(GameData::find()) {}

    /// Builds an empty slot at the first place of `row`.
    Prefab set_base;
    Ref<ScrollView> row;
    Ref<Text> headCount;
    Ref<Node> layer_parawindow;
    /// Shown over the parameter window of a hero who is not the active one.
    Ref<Node> button_change;
    Ref<Node> button_del;

    /// Builds the slots.
    void init();
    void removeall();
    void endParaWindow();
    void upName();
    void infoCheck();

    void button_set(int braveindex);
    void button_bravechange();
    void button_bravedel();
    void button_end() { node().destroy(); }

    void start() override;
    void update(float dt) override;

private:
    void showHeroButtons(bool shown);
    void ask(bool change, const Phrase& question);
    void exchangeHero();
    void deleteHero();

    Ref<GameData> gd;
    std::vector<Ref<SetCtr>> list_set;
    Ref<ParaWindow::ParaWindow> parawindow;
    bool parawindow_on = false;
    int parawindow_index = -1;
    /// The question that waits for an answer, and whether it is about an exchange or a deletion.
    Ref<InfoWindow> info;
    bool info_change = false;
};

}  // namespace quib::BraveBox
