#pragma once

#include "engine/scroll_view.h"
#include "engine/text.h"
#include "state/game_data.h"

namespace quib::Help {

/// One title of the help index.
class HelpListLine : public Component {
public:
    using Component::Component;

    Ref<Text> text_title;
    Ref<Image> img_icon;
    Ref<Button> button;

    void init(int id, const std::string& title, MyWork::ClickMethodInt method);
};

/// The index of every page set in the help table.
class HelpList : public Component {
public:
    /// From one line to the next, in the units of the scrolled content.
    static constexpr float LINE_STEP = 55;

    using Component::Component;

    Prefab lineBase;
    Ref<ScrollView> rect_listBase;
    Ref<Node> ob_body;

    void button_line(int id);
    void button_end();

    void start() override;
    void update(float dt) override;

private:
    void makeList();
    void makeListLine(int id, int posIndex);
    void bodyOff() { ob_body->hide(); }
    void bodyOn() { ob_body->show(); }

    Ref<GameData> gd;
    DataLib lib;
    Ref<Node> ob_help;
};

}  // namespace quib::Help
