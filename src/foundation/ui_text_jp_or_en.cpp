#include "foundation/ui_text_jp_or_en.h"

namespace quib {

UITextJpOrEn::UITextJpOrEn(Node& node, Phrase wording)
    : Component(node), wording(std::move(wording)), text(node.get<Text>()), defaultFontSize(text->format.fontSize) {
    up();
}

void UITextJpOrEn::up() {
    englishstate = language::english;
    text->setText(wording);
}

void UITextJpOrEn::start() {
    // A label that stayed hidden since it was made may have missed a change of language.
    if (englishstate != language::english) up();
    applyFontSize();
}

void UITextJpOrEn::update(float /*dt*/) {
    if (++skip_c >= skip) {
        skip_c = 0;
        if (englishstate != language::english) up();
    }
    applyFontSize();
}

void UITextJpOrEn::applyFontSize() {
    text->format.fontSize = defaultFontSize + static_cast<float>(addFontSize_x);
}

}  // namespace quib
