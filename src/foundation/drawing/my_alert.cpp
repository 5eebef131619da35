/*
 * Runs a dialog on a band through three scenes: opening, open and closing. Showing it sets the
 * content and starts the opening; `draw` advances the animation as well as painting, so a dialog
 * that is not drawn neither opens nor ends. `tap` accepts answers once the band is fully open, and
 * `close` stores the answer and starts the shrinking. The record is released by `isEndInfo` after
 * the band has gone. Drawing and tapping share the same geometry helpers, which keeps the touch
 * areas under what is seen.
 */
#include "foundation/drawing/my_alert.h"

#include <utility>

namespace quib {
namespace {

constexpr Vec2 MIDDLE{LayerScreen::scWbase / 2, LayerScreen::scHbase / 2};
constexpr float LINE_HEIGHT = 12;
constexpr Vec2 BUTTON_SIZE{120, 40};
constexpr float OK_X = MIDDLE.x - 70;
constexpr float CANCEL_X = MIDDLE.x + 70;
constexpr float SQUARE = 40;
constexpr float PICKER_HEIGHT = 175;
/// Any number of that many digits fits an `int`.
constexpr int MAX_DIGITS = 9;

/// The picker's sheet is a row of square cells: the ten digits, and then these.
enum Cell { RAISE_MARK = 10, LOWER_MARK };

}  // namespace

void MyAlert::show(const std::string& message) {
    show(message, -1, MODE_NONE, english);
    // The longer form has just made a record; dropping it leaves `close` and `animate` nothing to
    // fill in.
    info.reset();
}

void MyAlert::show(const std::string& message, int tag, Mode new_mode, bool in_english) {
    english = in_english;
    // Number mode ignores the message and starts a one-digit picker at 0.
    if (new_mode == MODE_NUMBER) return showNum(0, 1, tag);
    text = MyWork::split(message, "\n");
    info = MyAlertInfo{.tag = tag};
    // Two lines make a question 12 * 2 + 55 = 79 units high and a plain message 51. The added part
    // holds the buttons or the prompt.
    open(new_mode, LINE_HEIGHT * static_cast<float>(text.size()) + (new_mode == MODE_OKCANCEL ? 55 : 27));
}

void MyAlert::showNum(int first_number, int digits, int tag) {
    // At most nine digits can be picked, so parsing them in `tapPicker` cannot overflow an `int`.
    info = MyAlertInfo{.tag = tag, .num = std::max(first_number, 0), .num_keta = std::clamp(digits, 1, MAX_DIGITS)};
    img_num = MyWork::loadRSprite("sys/selectnumber");
    open(MODE_NUMBER, PICKER_HEIGHT);
}

std::optional<MyAlertInfo> MyAlert::isEndInfo() {
    if (!info || !info->end) return std::nullopt;
    return std::exchange(info, std::nullopt)->copy();
}

void MyAlert::open(Mode new_mode, float band_height) {
    mode = new_mode;
    height = band_height;
    on = true;
    scene = Scene::OPENING;
    scale = 0;
    fc = 0;
}

void MyAlert::close(bool ok) {
    // A message without a record still has to close, hence the check.
    if (info) info->ok = ok;
    scene = Scene::CLOSING;
}

void MyAlert::animate() {
    // A tenth of the height for each draw, so opening takes about ten draws.
    constexpr float STEP = 1 / (FRAMESCALE * 10);
    if (scene == Scene::OPENING) {
        scale = std::min(scale + STEP, 1.0f);
        // The exact comparison works because `min` caps the scale at exactly 1.
        if (scale == 1) scene = Scene::OPEN;
    } else if (scene == Scene::CLOSING) {
        scale -= STEP;
        // The closing ends below a tenth, so it doesn't depend on repeated subtraction reaching
        // exactly zero.
        if (scale >= 0.1f) return;
        on = false;
        scene = Scene::OPENING;
        // Set last of all, since this is what lets `isEndInfo` hand the record over.
        if (info) info->end = true;
    }
}

void MyAlert::draw() {
    constexpr int BLINK_FRAMES = 30;
    if (!on) return;
    animate();
    d.maku(MIDDLE.y, height * scale);
    // Lit for 15 draws out of 30. The counter also runs while the band moves, where the prompt
    // itself is not drawn.
    const bool prompt_lit = fc++ % BLINK_FRAMES < BLINK_FRAMES / 2;
    if (scene != Scene::OPEN) return;

    switch (mode) {
        case MODE_NONE:
            drawLines();
            if (prompt_lit) labelCentred("- PUSH -", {MIDDLE.x, MIDDLE.y + height / 2 - LINE_HEIGHT});
            break;
        case MODE_OKCANCEL:
            drawLines();
            drawButton(buttonAt(OK_X), "OK");
            drawButton(buttonAt(CANCEL_X), english ? "Cancel" : "キャンセル");
            break;
        case MODE_NUMBER:
            drawPicker();
            drawButton(buttonAt(MIDDLE.x), "OK");
            break;
    }
}

void MyAlert::drawLines() const {
    float y = contentTop();
    for (const std::string& line : text) {
        d.label(line, 10, y);
        y += LINE_HEIGHT;
    }
}

void MyAlert::drawPicker() const {
    // The cells are square, so the sheet's height is also a cell's width: the digit 7 starts at 7
    // * side.
    const float side = img_num.size().y;
    const auto drawCell = [&](const Rect& area, int cell) {
        MyDraw::drawCopyScaled(img_num, area.x, area.y, area.width, area.height, static_cast<float>(cell) * side, 0,
                               side, side);
    };
    int column = 0;
    for (const char digit : pickedDigits()) {
        drawCell(square(column, Row::RAISE), RAISE_MARK);
        drawCell(square(column, Row::DIGIT), digit - '0');
        drawCell(square(column, Row::LOWER), LOWER_MARK);
        ++column;
    }
}

void MyAlert::drawButton(const Rect& area, const std::string& caption) {
    d.setColorRect(60, 60, 60);
    d.fillRectRound(area.x, area.y, area.width, area.height);
    labelCentred(caption, area.centre());
}

void MyAlert::labelCentred(const std::string& caption, Vec2 centre) const {
    // Estimates the text's box instead of measuring it: a `lengthB` of 6 at font size 12 gives 36
    // by 12.
    const Vec2 size = Vec2{static_cast<float>(MyWork::lengthB(caption)) / 2, 1} * d.style.fontSize;
    const Vec2 corner = centre - size / 2;
    d.label(caption, corner.x, corner.y);
}

void MyAlert::tap() {
    if (!on) return;
    if (scene != Scene::OPEN) return swallowGestures();

    switch (mode) {
        case MODE_NONE:
            if (t.tap()) close(false);
            break;
        case MODE_OKCANCEL:
            if (t.tap(buttonAt(OK_X))) close(true);
            if (t.tap(buttonAt(CANCEL_X))) close(false);
            break;
        case MODE_NUMBER: tapPicker(); break;
    }
}

/// So that nothing behind the moving band reacts.
void MyAlert::swallowGestures() {
    if (t.touchGroup != MyTouch::HOLD) t.reset();
}

void MyAlert::tapPicker() {
    std::string digits = pickedDigits();
    // `digit` must refer into `digits`, because the whole string is parsed again after the change.
    // Adding 10 keeps the remainder from going negative: 0 turned down is 9 % 10 = 9, and 9 turned
    // up is 20 % 10 = 0. Nothing carries over to the neighbouring digit.
    const auto turn = [&](char& digit, int steps) {
        digit = static_cast<char>('0' + (digit - '0' + steps + 10) % 10);
        info->num = std::stoi(digits);
    };
    int column = 0;
    for (char& digit : digits) {
        if (t.tap(square(column, Row::RAISE))) turn(digit, 1);
        if (t.tap(square(column, Row::LOWER))) turn(digit, -1);
        ++column;
    }
    if (t.tap(buttonAt(MIDDLE.x))) close(true);
    // Tested after the squares and the button, so that they get the tap first; a tap elsewhere
    // cancels.
    if (t.tap()) close(false);
}

float MyAlert::contentTop() const {
    // Uses the full height, not the scaled one, since content appears only when the band is open.
    return MIDDLE.y - height / 2 + 3;
}

Rect MyAlert::buttonAt(float centre_x) const {
    constexpr float MARGIN = 5;
    // The centre lies 5 + 20 = 25 units above the band's lower edge.
    return Rect::around({centre_x, MIDDLE.y + height / 2 - MARGIN - BUTTON_SIZE.y / 2}, BUTTON_SIZE);
}

Rect MyAlert::square(int column, Row row) const {
    // Centres the row: three digits start at 160 - 60 = 100, with columns at 100, 140 and 180.
    // `info` must be set, as `showNum` sees to.
    const float left = MIDDLE.x - static_cast<float>(info->num_keta) * SQUARE / 2;
    return {left + static_cast<float>(column) * SQUARE, contentTop() + static_cast<float>(row) * SQUARE, SQUARE,
            SQUARE};
}

std::string MyAlert::pickedDigits() const {
    const std::string digits = MyWork::zero(info->num, info->num_keta);
    // Keeps the last places if the text is longer than the picker: "123" with two digits shows
    // "23".
    return digits.substr(digits.size() - static_cast<std::size_t>(info->num_keta));
}

}  // namespace quib
