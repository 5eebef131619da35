#pragma once

#include <functional>
#include <string>

#include "engine/input.h"
#include "engine/pointer_target.h"
#include "engine/text.h"

namespace quib {

/// A one-line field with a caret and input-method composition. A tap gives it the focus.
class TextInput : public PointerTarget {
public:
    /// `label` shows the contents; it is a left-aligned text on a child.
    TextInput(Node& node, Text& label);

    /// Shown while the field is empty.
    Ref<Node> placeholder;
    /// Cuts what was typed down to what the field may hold.
    std::function<std::string(const std::string&)> filter;
    std::function<void()> changed;
    /// The Enter key.
    std::function<void()> submitted;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void focus();
    void blur();
    bool hasFocus() const;

    /// Inserts at the caret. Control characters are dropped.
    void type(const std::string& typed);
    /// Shows the input method's unfinished text at the caret.
    void compose(const std::string& unfinished);
    void press(Key key);

    void update(float dt) override;

private:
    void edit(const std::u32string& characters, std::size_t caret);
    void refresh();

    Ref<Text> label_;
    Ref<Node> caret_mark_;
    Ref<Node> underline_;
    std::string text_;
    std::u32string composition_;
    /// In characters.
    std::size_t caret_ = 0;
    float blink_ = 0;
};

}  // namespace quib
