/*
 * Draws a number by turning it into text and cutting each digit out of a strip of ten equal cells.
 * The fixed-width forms pad or shorten the text first.
 */
#include "foundation/drawing/my_image_num.h"

#include "foundation/drawing/my_draw.h"
#include "foundation/my_work.h"

namespace quib {
namespace {

std::string rightAligned(int number, int digits, char filler) {
    const auto places = static_cast<std::size_t>(std::max(digits, 0));
    // Padding by the full width guarantees enough characters for the cut: 42 in four places
    // becomes "000042" and then "0042", while 12345 becomes "2345".
    const std::string padded = std::string(places, filler) + std::to_string(number);
    return padded.substr(padded.size() - places);
}

}  // namespace

void MyImageNum::load(const std::string& path) {
    img = MyWork::loadRSprite(path);
}

void MyImageNum::draw(int number, float x, float y) const {
    drawPlaces(std::to_string(number), x, y);
}

void MyImageNum::draw(int number, float x, float y, int digits) const {
    drawPlaces(rightAligned(number, digits, ' '), x, y);
}

void MyImageNum::drawZero(int number, float x, float y, int digits) const {
    drawPlaces(rightAligned(number, digits, '0'), x, y);
}

void MyImageNum::drawPlaces(std::string_view places, float x, float y) const {
    const float width = img.size().x / 10;
    for (const char place : places) {
        if (place >= '0' && place <= '9') {
            MyDraw::drawCopy(img, x, y, static_cast<float>(place - '0') * width, 0, width, img.size().y);
        }
        // Spaces and a minus sign also move on by one place, which keeps the digits aligned.
        x += width;
    }
}

}  // namespace quib
