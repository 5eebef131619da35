/*
 * Draws whole numbers as rows of digit images modelled on a hidden base image. Both number widgets
 * turn a value into text with MyWork::zero and hand it to spell, which adds or removes images to
 * match its length and restyles them all. MyUIImageNum also limits the value to its digits and
 * passes the result to a gauge if it has one, while HPNumAndGauge sets up a separate number and
 * gauge together.
 */
#include "foundation/number_widgets.h"

#include <utility>

#include "engine/error.h"
#include "foundation/my_work.h"

namespace quib {
namespace {

/// Makes `images` spell `digits` under `parent` in the likeness of `base`, reusing the ones that it has.
void spell(const std::string& digits, std::vector<Ref<Image>>& images, Node& parent, const Image& base,
           const std::vector<Sprite>& sprites, Vec2 first, float step) {
    // The body destroys the last image's node before the loop step drops the reference to it.
    for (; images.size() > digits.size(); images.pop_back()) images.back()->node().destroy();
    while (images.size() < digits.size()) {
        images.emplace_back(parent.addChild("base" + std::to_string(images.size())).add<Image>());
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        Image& image = *images[i];
        // The character's distance from '0' is the index, so the sprites must run from 0 to 9;
        // at() throws if one is missing.
        image.setNativeSprite(sprites.at(digits[i] - '0'));
        image.color = base.color;
        image.node().scale = base.node().scale;
        image.node().position = first + Vec2{static_cast<float>(i) * step, 0};
    }
}

}  // namespace

MyUIImageNum::MyUIImageNum(Node& node, Image& base, std::vector<Sprite> digit_sprites)
    : Component(node), baseImageGO(base), sprites(std::move(digit_sprites)) {
    base.node().hide();
}

void MyUIImageNum::init() {
    if (!initOK) setNum(num);
}

void MyUIImageNum::init(std::string sheet, int value, int digits, bool zero_fill, bool right_alignment) {
    if (initOK) return;
    // These are set before setNum because it lays the digits out from them.
    numSpriteName = std::move(sheet);
    digit = digits;
    zero = zero_fill;
    rightAlignment = right_alignment;
    setNum(value);
}

float MyUIImageNum::digitStep() const {
    // The width of the 0 stands for every digit. At 14 wide with an offset of 0.1 and a scale of
    // 1, the step is 15.4.
    return sprites.at(0).size().x * (1 + offset) * baseImageGO->node().scale.x;
}

void MyUIImageNum::setNum(int value) {
    if (digit < 1 || digit > MAX_DIGITS) fail("a number widget cannot have {} digits", digit);
    // Set here as well as through init, so that a number set before start() is not replaced by a
    // later init.
    initOK = true;
    num = std::max(value, 0);
    // With three digits, 1234 becomes 999. At ten digits no int is too long, so stoi is not given
    // ten nines, which would overflow.
    if (std::ssize(std::to_string(num)) > digit) num = std::stoi(std::string(digit, '9'));

    const std::string digits = MyWork::zero(num, zero ? digit : 1);
    digitNow = static_cast<int>(digits.size());
    // With 8 places and 3 digits, the first digit moves right by 5 steps.
    const float indent = rightAlignment ? static_cast<float>(digit - digitNow) * digitStep() : 0;
    spell(digits, makeImages, node(), *baseImageGO, sprites, baseImageGO->node().position + Vec2{indent, 0},
          digitStep());
    // The gauge receives the limited value, not the one passed in.
    if (gauge) gauge->setNum(num);
}

void MyUIImageNum::initGauge(int max, int value) {
    if (gauge) gauge->setInit(max, value);
}

void MySpriteNum::setNum(int value) {
    if (value < 0) fail("{} has no digit for the minus sign of {}", spritename, value);
    x = value;
    // The sprites are looked up on each call, so a changed spritename shows at the next setNum.
    const auto& sprites = MyWork::loadRSprites(spritename);
    baseSprite->node().hide();
    spell(MyWork::zero(value, zero ? keta : 1), images_, node(), *baseSprite, sprites, {}, sprites.at(0).size().x);
}

void HPNumAndGauge::init(int max, int value) {
    gauge->setInit(max, value);
    num->setNum(value);
}

}  // namespace quib
