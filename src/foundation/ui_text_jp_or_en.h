#pragma once

#include "engine/text.h"
#include "foundation/phrase.h"

namespace quib {

/// Keeps a fixed label in the player's language and at the shared font-size offset.
class UITextJpOrEn : public Component {
public:
    /// Drives the node's own text.
    UITextJpOrEn(Node& node, Phrase wording);

    Phrase wording;

    /// Shows the present language now, rather than at the next check.
    void up();
    static void addFontSize(int x) { addFontSize_x = x; }
    static void resetFontSize() { addFontSize_x = 0; }

    void start() override;
    void update(float dt) override;

private:
    /// Frames between two looks at the language flag.
    static constexpr int skip = 200;
    static inline int& addFontSize_x = perWorld(0);

    void applyFontSize();

    Ref<Text> text;
    float defaultFontSize;
    bool englishstate = false;
    int skip_c = 0;
};

}  // namespace quib
