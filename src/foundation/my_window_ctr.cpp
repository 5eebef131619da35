/*
 * Fills a notice window with the texts of one language and animates its opening and closing. The
 * outer node destroys itself once its reference to the window is empty.
 */
#include "foundation/my_window_ctr.h"

#include <utility>

#include "foundation/effects/scale_effects.h"

namespace quib {
namespace {

/// The tallest comment that the template has room for, and what is left around a taller one.
constexpr float COMMENT_ROOM = 280;
constexpr float COMMENT_MARGIN = 50;

}  // namespace

void MyWindowCtr::init(const std::string& title, const std::string& coment, const std::string& title_en,
                       const std::string& coment_en, bool english, MyWork::ClickMethod method) {
    clickmethod = std::move(method);
    text_title->setText(english ? title_en : title);
    text_coment->setText(english ? coment_en : coment);
    // A comment 300 high makes both nodes 350 high; at 280 or less they keep their sizes.
    if (const float height = text_coment->preferredHeight(); height > COMMENT_ROOM) {
        text_coment->node().size.y = text_baseImage->size.y = height + COMMENT_MARGIN;
    }
}

void MyWindowCtr::start() {
    window->setScale(0);
    window->add<GOEffectFadeInSmallToNormal>().speed *= 3.5f;
}

void MyWindowCtr::okClick() {
    // The exchange returns the old flag, so a second click adds no effect and does not repeat the
    // action.
    if (std::exchange(closing_, true)) return;
    window->add<GOEffectSmallLost>().speed *= 8;
    if (clickmethod) clickmethod();
}

void MyWindowCtr::update(float /*dt*/) {
    if (!window) node().destroy();
}

}  // namespace quib
