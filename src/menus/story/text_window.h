#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/text.h"
#include "foundation/scene_machine.h"
#include "state/game_data.h"

namespace quib::Story {

/// Shows the last three messages of a story, waits for a tap after each, and offers the choices.
class TextWindow : public Component {
public:
    /// `CHECK` is idle, `ALLSCROLL` makes room in a full window, and `SCROLL` slides the new line in.
    enum class Scene { NONE, CHECK, ALLSCROLL, ADD, SCROLL, KEYWAIT, END };

    static constexpr std::size_t LINES = 3;
    static constexpr std::size_t CHOICES = 3;
    static constexpr int NO_CHOICE = -1;

    /// The lines must be in their places already.
    TextWindow(Node& node, const std::array<Ref<Text>, LINES>& lines);

    /// The tap marker.
    Ref<Node> ob_okuri;
    Ref<Node> ob_buttonSet;
    std::array<Ref<Node>, CHOICES> ob_button_select;
    std::array<Ref<Text>, CHOICES> text_select;
    /// Of a slide, in units a second and in seconds.
    float speed = 70;
    float time = 0.15f;
    /// Messages need no tap.
    bool keyWaitOff = false;
    /// Lines do not slide.
    bool scrollOff = false;

    void add(std::string str) { list_text.push_back(std::move(str)); }
    void clear();
    bool isEnd() const { return machine.scene == Scene::CHECK; }
    void changeScene(Scene next) { machine.change(next); }
    void keywaitOff() { keyWaitOff = true; }
    void keywaitOn() { keyWaitOff = false; }
    void offScroll() { scrollOff = true; }
    void onScroll() { scrollOff = false; }

    void onSelects(const std::vector<std::string>& title);
    void offSelects() { ob_buttonSet->hide(); }
    void button_select(int x);
    /// The button that was chosen, or `NO_CHOICE`.
    int getSelect() const { return select_select; }

    void start() override;
    void update(float dt) override;

private:
    void textLoop(Scene scene, float dt);
    void textInit(Scene scene);
    void checkLoop();
    void allscrollInit();
    void allscrollLoop(float dt);
    void addInit();
    void scrollInit();
    void scrollLoop(float dt);
    void keywaitInit();
    void keywaitLoop();

    /// Moves the lines from `first` to `last` up, and puts them back when the slide is over, which it then reports.
    bool slide(std::size_t first, std::size_t last, float dt);
    void dropTopLine();
    void finishLine();
    void setPosDefault(std::size_t line) { text[line]->node().position = text_basePos[line]; }

    Ref<GameData> gd;
    std::array<Ref<Text>, LINES> text;
    std::array<Vec2, LINES> text_basePos;
    int select_select = NO_CHOICE;
    float time_c = 0;
    std::deque<std::string> list_text;
    /// The line that takes the next message; `LINES` when the window is full.
    std::size_t addPos = 0;
    SceneMachine<Scene> machine;
};

}  // namespace quib::Story
