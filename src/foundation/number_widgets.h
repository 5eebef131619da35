#pragma once

#include <string>
#include <vector>

#include "foundation/gauge.h"

namespace quib {

/// A number drawn with digit images, which can drive a gauge.
class MyUIImageNum : public Component {
public:
    static constexpr int MAX_DIGITS = 10;

    /// `base` is the hidden model of a digit: the first one's place, and everyone's scale and colour.
    MyUIImageNum(Node& node, Image& base, std::vector<Sprite> digit_sprites);

    Ref<Image> baseImageGO;
    /// The digits 0 to 9.
    std::vector<Sprite> sprites;
    std::string numSpriteName = "img/num14x24";
    int num = 1;
    /// The widest value that can be shown, and the width of the zero fill.
    int digit = 8;
    bool zero = false;
    /// Ends the number where one of `digit` digits would end.
    bool rightAlignment = false;
    /// The gap between digits, as a fraction of a digit's width.
    float offset = 0.1f;
    Ref<Gauge> gauge;
    /// The digits shown now.
    int digitNow = 0;
    std::vector<Ref<Image>> makeImages;

    /// Only the first call of either does anything.
    void init();
    void init(std::string sheet, int value, int digits, bool zero_fill, bool right_alignment);
    /// A value that is too wide shows as nines, and a negative one as 0.
    void setNum(int value);
    void initGauge(int max, int value);
    /// From one digit to the next.
    float digitStep() const;

    void start() override { init(); }

private:
    bool initOK = false;
};

/// A number of any length drawn with digit sprites, from its node's origin to the right.
class MySpriteNum : public Component {
public:
    MySpriteNum(Node& node, Image& base) : Component(node), baseSprite(base) {}

    Ref<Image> baseSprite;
    std::string spritename = "img/num7x11";
    int x = 0;
    bool zero = false;
    /// The width of the zero fill.
    int keta = 3;

    /// A negative value is an error.
    void setNum(int value);

    void start() override { setNum(x); }

private:
    std::vector<Ref<Image>> images_;
};

/// A number and a gauge that start from the same value.
class HPNumAndGauge : public Component {
public:
    using Component::Component;

    Ref<MyUIImageNum> num;
    Ref<Gauge> gauge;

    void init(int max, int value);
    void up(int value) { num->setNum(value); }
};

}  // namespace quib
