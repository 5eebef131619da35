/*
 * Turns drawing calls in logical units into steps on the world's overlay queue, which are painted
 * after the scene in the order they were queued. Positions, sprites and colours are captured at
 * the call, so changing the style later doesn't affect earlier calls. Rectangles and images end in
 * one helper that converts and queues a quad, while labels queue their own step. Calls have to
 * come after the frame's start, where the queue is emptied.
 */
#include "foundation/drawing/my_draw.h"

#include "engine/painter.h"
#include "engine/world.h"
#include "foundation/my_work.h"

namespace quib {
namespace {

/// From logical units, by way of device pixels, to the canvas.
Affine layerToCanvas() {
    // The inner transform gives pixels as x * moW and y * moH + baseY: with factors of 2 and no
    // offset, (160, 240) becomes (320, 480). The viewport then takes pixels to the canvas.
    const LayerScreen& screen = MyDraw::screen;
    return world().viewport.toCanvas() * Affine{{screen.moW, 0}, {0, screen.moH}, {0, screen.baseY}};
}

/// Queues a quad whose rectangle is in logical units.
void overlay(Quad quad) {
    // Also drops the outer strips of a rounded rectangle 2 units wide, which come out with no
    // width.
    if (quad.rect.empty()) return;
    quad.rect = layerToCanvas().bounds(quad.rect);
    world().overlay.push_back([quad](Painter& painter) { painter.quad({}, quad); });
}

}  // namespace

Color MyDraw::makeColor(int r, int g, int b, float a) {
    return MyWork::newColor(r, g, b, a);
}

void MyDraw::fillRect(float x, float y, float w, float h) const {
    overlay({.rect = {x, y, w, h}, .color = fillRectColor});
}

void MyDraw::fillRectRound(float x, float y, float w, float h) const {
    // The three strips don't overlap, so a translucent colour is not laid down twice anywhere.
    fillRect(x + 1, y, w - 2, 1);
    fillRect(x, y + 1, w, h - 2);
    fillRect(x + 1, y + h - 1, w - 2, 1);
}

void MyDraw::maku(float cy, float h) {
    setColorRect(0, 0, 0, 0.7f);
    // For a centre of 240 and a height of 80, the band covers 200 to 280 and the lines start at
    // 198 and 281, each one unit away from it.
    fillRect(0, cy - h / 2, LayerScreen::scWbase, h);
    fillRect(0, cy - h / 2 - 2, LayerScreen::scWbase, 1);
    fillRect(0, cy + h / 2 + 1, LayerScreen::scWbase, 1);
}

void MyDraw::label(const std::string& text, float x, float y) const {
    // Font sizes are cut to whole pixels before going to canvas units: 12 units at 1.7 pixels each
    // is 20.4, so 20. Text below one pixel is not queued.
    const float pixels = std::trunc(style.fontSize * screen.moW);
    if (text.empty() || pixels <= 0) return;
    const float size = pixels / world().viewport.pixelsPerUnit();
    world().overlay.push_back([text, corner = layerToCanvas()({x, y}), size, color = style.color](Painter& painter) {
        painter.text({}, {.text = text, .corner = corner, .fontSize = size, .color = color});
    });
}

void MyDraw::draw(Sprite image, float x, float y, float a) {
    drawScaled(image, x, y, image.size().x, image.size().y, a);
}

void MyDraw::drawScaled(Sprite image, float x, float y, float w, float h, float a) {
    drawCopyScaled(image, x, y, w, h, 0, 0, image.size().x, image.size().y, a);
}

void MyDraw::drawScaledC(Sprite image, float x, float y, float s, float a) {
    const Rect area = Rect::around({x, y}, image.size() * s);
    drawScaled(image, area.x, area.y, area.width, area.height, a);
}

void MyDraw::drawCopy(Sprite image, float x, float y, float ox, float oy, float ow, float oh) {
    // Converts the offset from the top into one from the bottom: in an image 100 high, a part 30
    // high at 10 from the top starts at 100 - 10 - 30 = 60.
    drawCopyScaled(image, x, y, ow, oh, ox, image.size().y - oy - oh, ow, oh);
}

void MyDraw::drawCopy(Sprite image, float x, float y, float ox, float oy, float ow, float oh, float a) {
    drawCopyScaled(image, x, y, image.size().x, image.size().y, ox, oy, ow, oh, a);
}

void MyDraw::drawCopyScaled(Sprite image, float x, float y, float w, float h, float ox, float oy, float ow, float oh,
                            float a) {
    // Has to precede the divisions below, which need the image's size.
    if (!image) return;
    const Vec2 whole = image.size();
    // The part is given in fractions of the image: 32 units of a sheet 320 wide are 0.1.
    overlay({.sprite = image,
             .rect = {x, y, w, h},
             .part = {ox / whole.x, oy / whole.y, ow / whole.x, oh / whole.y},
             .color = makeAlpha(a)});
}

}  // namespace quib
