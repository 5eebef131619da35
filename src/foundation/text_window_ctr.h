#pragma once

#include <deque>
#include <string>

#include "engine/animator.h"
#include "engine/text.h"
#include "foundation/phrase.h"
#include "foundation/scene_machine.h"

namespace quib {

/// The three-row message window: it types queued lines out, scrolls the oldest away, and waits for taps between them.
class TextWindowCtr : public Component {
public:
    enum class Scene { WAIT, SHOW, SCROLL };

    /// `more_mark` shows when a line has been typed out.
    TextWindowCtr(Node& node, Text& rows, Node& more_mark);

    /// Seconds a character; but every frame types at least one.
    float show_one_time = 0.05f;

    /// Queues one row of at most 50 half-width characters. Into an idle window it starts without a tap.
    void addText(const Phrase& line);
    /// Empties the window and the queue at once.
    void reset();
    /// Everything queued has been shown.
    bool isEnd() const { return end; }

    void tapOn() { tap = true; }
    void tapOff() { tap = false; }
    bool isTapOff() const { return !tap; }
    void open();
    void close();
    void changeScene(Scene scene) { machine_.change(scene); }
    void changeSceneNow(Scene scene);
    void okuriOn() { ob_okuri->show(); }
    void okuriOff() { ob_okuri->hide(); }

    void update(float dt) override;

private:
    static constexpr int ROWS = 3;

    void initScene(Scene scene);
    void askForNextLine();
    void waitLoop();
    void showLoop(float dt);
    void scrollLoop(float dt);

    Ref<Text> text;
    Ref<Node> ob_okuri;
    Ref<Animator> anime;
    Vec2 textPos;
    SceneMachine<Scene> machine_;
    std::deque<std::string> stock;
    std::u32string showStr;
    std::size_t showStr_index = 0;
    int show_row = 0;
    float scroll_c = 0;
    bool tap = true;
    bool end = false;
};

}  // namespace quib
