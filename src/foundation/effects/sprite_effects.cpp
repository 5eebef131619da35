/*
 * Steps an image through a list of sprites, at most one step per update, and wraps from the last
 * to the first. Both components put up their first sprite before any step and share the stepping
 * code.
 */
#include "foundation/effects/sprite_effects.h"

#include "foundation/my_work.h"

namespace quib {
namespace {

void showNext(Image& image, const std::vector<Sprite>& sprites, std::size_t& index) {
    if (sprites.empty()) return;
    index = (index + 1) % sprites.size();
    image.sprite = sprites[index];
}

}  // namespace

void GOEffectTexAnime::start() {
    image_ = node().get<Image>();
    if (!tex.empty()) image_->sprite = tex.front();
}

void GOEffectTexAnime::update(float dt) {
    if (interval_.elapses(dt, frameTime)) showNext(*image_, tex, index_);
}

void UIImageEffectAnime::init(const std::string& sheet_path) {
    spriteName = sheet_path;
    sprites_ = MyWork::loadRSprites(spriteName);
    image_ = node().get<Image>();
    image_->setNativeSprite(sprites_.empty() ? Sprite() : sprites_.front());
    interval_ = {};
    index_ = 0;
}

void UIImageEffectAnime::start() {
    // An earlier `init` has already set the image, and running it again would load the sheet
    // twice.
    if (!image_) init(spriteName);
}

void UIImageEffectAnime::update(float dt) {
    if (interval_.elapses(dt, frameTime)) showNext(*image_, sprites_, index_);
}

}  // namespace quib
