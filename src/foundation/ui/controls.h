#pragma once

#include "engine/scroll_view.h"
#include "engine/slider.h"
#include "engine/text_input.h"
#include "foundation/number_widgets.h"
#include "foundation/text_window_ctr.h"
#include "foundation/ui/kit.h"

/// The kit's larger widgets.
namespace quib::ui {

/// A bar in its hollow. The hollow is the gauge's `node().parent()`.
Gauge& gauge(Node& parent, const Box& box, Color color = HP);

struct NumberStyle {
    /// The middle of the number's left edge, or of its right edge when it is right-aligned.
    Vec2 at;
    float height = 32;
    int digits = 8;
    bool rightAligned = false;
    Color color = WHITE;
};

MyUIImageNum& number(Node& parent, const NumberStyle& style);
Slider& slider(Node& parent, const Box& box, Color color = SP);
TextInput& textField(Node& parent, const Box& box, const Phrase& placeholder = {});
/// With a thin bar along its right or lower edge. Set its `length` when the rows are in.
ScrollView& scrollView(Node& parent, const Box& box, ScrollView::Axis axis = ScrollView::Axis::VERTICAL);
/// A speech balloon whose tail points out of its left side.
Text& speech(Node& parent, const Box& box, float font = 24);
/// The three-row message window; its height follows from the width, at a little under a fifth of it.
TextWindowCtr& messageWindow(Node& parent, Vec2 at, float width);

}  // namespace quib::ui
