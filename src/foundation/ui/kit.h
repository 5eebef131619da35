#pragma once

#include <string>

#include "engine/pointer_target.h"
#include "engine/text.h"
#include "foundation/phrase.h"

/// The one kit of panels, texts and buttons that every layout is built from. Each function adds a child to `parent`;
/// `at` is its centre. controls.h has the larger widgets and motion.h the stock movements.
namespace quib::ui {

inline constexpr Color INK = Color::hex(0x2b1d3a);
inline constexpr Color PANEL = Color::hex(0x33285c);
inline constexpr Color BLUE = Color::hex(0x3f86e0);
inline constexpr Color RED = Color::hex(0xe2545b);
inline constexpr Color PURPLE = Color::hex(0x8d5bc4);
inline constexpr Color GOLD = Color::hex(0xffc94a);
inline constexpr Color HP = Color::hex(0x7be06a);
inline constexpr Color SP = Color::hex(0x43d6c5);
inline constexpr Color WHITE = Color::hex(0xffffff);
inline constexpr Color QUIET = Color::hex(0xcfc6f0);
inline constexpr Color PAPER = Color::hex(0xfff7e2);
/// A red that can be read on a panel.
inline constexpr Color WARNING = Color::hex(0xff8f8f);

/// The banner covers everything above this.
inline constexpr float PAGE_TOP = 380;
inline constexpr float PAGE_BOTTOM = -480;
inline constexpr float PAGE_MIDDLE = (PAGE_TOP + PAGE_BOTTOM) / 2;
/// Where the title bar of a `modalWindow` ends.
inline constexpr float HEADER_BOTTOM = 300;
/// The row of buttons at the foot of a page. It leaves room for the home screen's ticker under it.
inline constexpr float FOOT_Y = -394;
inline constexpr float FOOT_HEIGHT = 84;
/// How dark a dialog makes what is behind it.
inline constexpr float DIM = 0.6f;

struct Box {
    Vec2 at;
    Vec2 size;
};

enum class Skin {
    /// Violet with a gold rim: windows and the main panels.
    PANEL,
    /// A lighter violet slab: rows and slots on a page or a panel.
    ROW,
    /// A dark hollow for values and bars.
    WELL,
    /// Cream with an ink outline, for ink-coloured text.
    PAPER,
    /// White with an ink outline, to be tinted.
    CARD,
    /// White without one, to be tinted.
    PLATE,
    /// A white ring alone, to mark what is selected.
    FRAME,
};

/// The node has an `Image`.
Node& panel(Node& parent, const Box& box, Skin skin = Skin::PANEL, Color tint = WHITE);
Node& fill(Node& parent, const Box& box, Color color);
/// Fitted into the box, or at its native size when the box has none. An empty path leaves the sprite to the code.
Image& picture(Node& parent, const std::string& path, const Box& box = {});

struct TextStyle {
    Vec2 at;
    /// The text wraps and then shrinks to stay inside it.
    Vec2 size;
    float font = 24;
    Color color = WHITE;
    Align align = Align::CENTER;
    VAlign valign = VAlign::MIDDLE;
    /// For a text over a picture.
    bool outlined = false;
    bool wrap = true;
    /// What it may shrink to. 18 canvas units is the least that reads well.
    float minFont = 18;
};

/// A text that the code fills in.
Text& text(Node& parent, const TextStyle& style);
/// A fixed text that follows the language.
Text& label(Node& parent, const Phrase& wording, const TextStyle& style);

/// Blue for the usual, red for the main action or danger, purple for story and magic, gold for money.
enum class Tone { USUAL, MAIN, MAGIC, GOLD };

struct ButtonStyle {
    Vec2 at;
    Vec2 size{260, 88};
    Tone tone = Tone::USUAL;
    float font = 30;
    /// A picture to the left of the caption, or in the middle when there is none.
    std::string icon;
};

Button& button(Node& parent, const Phrase& wording, const ButtonStyle& style);
/// The text on a kit button.
Text& caption(const Button& button);
/// A square button with an arrow; 0 degrees points right and 90 up.
Button& arrowButton(Node& parent, float degrees, const Box& box, Tone tone = Tone::USUAL);
/// A button that is not drawn. Whatever is put under its node gets the pressed look.
Button& tapArea(Node& parent, const Box& box);

/// Keeps the pointer from everything drawn before it, and darkens that by `dim`.
Node& blocker(Node& parent, float dim = 0);
/// A whole page under the banner, with a title bar, that fades in. The node that it returns counts in canvas units.
Node& modalWindow(Node& root, const Phrase& title);
/// A panel that pops up in the middle of a darkened screen.
Node& dialog(Node& root, Vec2 size);

}  // namespace quib::ui
