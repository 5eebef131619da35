#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/drawing/my_draw.h"
#include "foundation/drawing/my_touch.h"

namespace quib {

/// How a `MyAlert` dialog came out.
struct MyAlertInfo {
    /// Whatever the caller knows the dialog by.
    int tag = -1;
    bool ok = false;
    /// The number picked, and how many digits the picker has.
    int num = 0;
    int num_keta = 1;
    /// The dialog has closed.
    bool end = false;

    /// Everything but the digit count.
    MyAlertInfo copy() const { return {.tag = tag, .ok = ok, .num = num, .end = end}; }
};

/// A message, a question or a number picker on a band across the logical screen. Its owner calls `tap` and `draw`
/// every frame.
class MyAlert {
public:
    enum Mode { MODE_NONE, MODE_OKCANCEL, MODE_NUMBER };

    /// The touch reader must outlive the alert.
    explicit MyAlert(MyTouch& touch) : t(touch) {}

    /// A message that leaves no record.
    void show(const std::string& message);
    void show(const std::string& message, int tag, Mode new_mode, bool in_english);
    /// A picker of up to nine digits.
    void showNum(int first_number, int digits, int tag);

    /// Also moves the opening and the closing on.
    void draw();
    void tap();

    bool isEnd() const { return !on; }
    /// The record of a dialog that has closed, handed over once.
    std::optional<MyAlertInfo> isEndInfo();

private:
    enum class Scene { OPENING, OPEN, CLOSING };
    /// The squares of a picker's column, from the top.
    enum class Row { RAISE, DIGIT, LOWER };

    void open(Mode new_mode, float band_height);
    void close(bool ok);
    void animate();

    void drawLines() const;
    void drawPicker() const;
    void drawButton(const Rect& area, const std::string& caption);
    void labelCentred(const std::string& caption, Vec2 centre) const;

    void swallowGestures();
    void tapPicker();

    float contentTop() const;
    Rect buttonAt(float centre_x) const;
    Rect square(int column, Row row) const;
    /// The picked number, with as many digits as the picker has.
    std::string pickedDigits() const;

    MyDraw d;
    MyTouch& t;
    std::optional<MyAlertInfo> info;
    Mode mode = MODE_NONE;
    bool english = false;
    bool on = false;
    Scene scene = Scene::OPENING;
    std::vector<std::string> text;
    /// How far the band has opened, from 0 to 1, and its full height.
    float scale = 0;
    float height = 0;
    Sprite img_num;
    /// Frames drawn.
    int fc = 0;
};

}  // namespace quib
