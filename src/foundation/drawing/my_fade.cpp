/*
 * Hides a scene change behind a black rectangle that is queued again every frame once a short
 * delay is over. At the end of the dark half the next scene is loaded, and at the end of the
 * second half the node destroys itself. `active` stays true from the request until then.
 */
#include "foundation/drawing/my_fade.h"

#include "engine/world.h"
#include "foundation/drawing/my_draw.h"
#include "foundation/my_work.h"

namespace quib {

void MyFade::start(const std::string& scene) {
    nextScene = scene;
    world().instantiate("Prefabs/Fade", world().root());
    active = true;
}

void MyFade::start() {
    // By default each half has 15 frames, so the step is 1/15. The lower bound avoids dividing by
    // zero when `fadeFrame` is below 2.
    alphaSpeed = 1 / static_cast<float>(std::max(fadeFrame / 2, 1));
}

void MyFade::update(float /*dt*/) {
    // From 10, nine updates pass without drawing and the tenth begins the fade.
    if (--count > 0) return;
    MyDraw d;
    d.setColorRect(0, 0, 0, alpha);
    d.fillRect(-1, -1, LayerScreen::scWbase + 10, LayerScreen::scHbase + 10);
    alpha = std::clamp(alpha + (darkening_ ? alphaSpeed : -alphaSpeed), 0.0f, 1.0f);
    if (++frameC >= fadeFrame / 2) finishHalf();
}

void MyFade::finishHalf() {
    // The picture is made for the canvas, which has two units for each of this layer's.
    constexpr float PICTURE_SCALE = LayerScreen::scWbase / CANVAS_SIZE.x;
    if (darkening_) {
        // Queued after the black rectangle, so it lies on top of it.
        MyDraw::drawScaledC(nowloading, LayerScreen::scWbase / 2, LayerScreen::scHbase / 2, PICTURE_SCALE);
        world().loadScene(nextScene);
    } else {
        active = false;
        node().destroy();
    }
    darkening_ = !darkening_;
    frameC = 0;
}

void buildFade(Node& root) {
    // The load destroys the root's other children; without this flag the fade would go with them,
    // halfway through.
    root.survivesSceneLoad = true;
    root.add<MyFade>().nowloading = MyWork::loadRSprite("sys/nowloading");
}

}  // namespace quib
