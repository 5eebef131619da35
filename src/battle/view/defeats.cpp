/*
 * Plays a boss's defeat in timed stages: it shakes and blinks, rocks fly up, and then it fades out
 * and the shaking stops. Each rock moves and removes itself.
 */
#include "battle/view/defeats.h"

#include "engine/world.h"

namespace quib::Battle {
namespace {

// In seconds.
constexpr float BLINK_TIME = 1;
constexpr float ROCK_TIME = 3;
constexpr float OUT_TIME = 1;

constexpr int ROCK_SPREAD = 220;
constexpr float ROCK_RISE = 200;
/// A rock fades over the last stretch of its rise.
constexpr float ROCK_FADE = 50;

}  // namespace

void BossDefeat::start() {
    figure.ob_shadow->hide();
    changeScene(Scene::BLINK);
}

void BossDefeat::initScene(Scene entered) {
    switch (entered) {
        case Scene::BLINK: rumble(); return setWait(BLINK_TIME);
        case Scene::ROCK: return setWait(ROCK_TIME);
        case Scene::OUT: return setWait(OUT_TIME);
        // This needs the shake that BLINK started.
        default: return stopShaking();
    }
}

void BossDefeat::loopScene(Scene current, float dt) {
    switch (current) {
        case Scene::BLINK: blinking(dt); return afterWait(Scene::ROCK);
        case Scene::ROCK:
            blinking(dt);
            if (world().decorRandom.chance(rock_chance_)) node().instantiate(ob_rock_base, "rock");
            return afterWait(Scene::OUT);
        case Scene::OUT: setMaoColor(Color::grey(1, 1 - timer.progress())); return afterWait(Scene::END);
        default: return;
    }
}

void BossDefeat::blinking(float dt) {
    // The grey runs from 155 to 225, and the ramp carries on from BLINK into ROCK without a
    // restart.
    setMaoColor(ramp_.advance(dt, 155, 70));
}

void AnimeMaoOutRock::start() {
    Random& random = world().decorRandom;
    node().position = {static_cast<float>(random.range(-ROCK_SPREAD, ROCK_SPREAD)), baseY};
    speed = static_cast<float>(random.range(301, 600));
    img->setNativeSprite(sprites.at(random.below(static_cast<int>(sprites.size()) - 1)));
}

void AnimeMaoOutRock::update(float dt) {
    node().position.y += speed * dt;
    // The rock is opaque for the first 150 of its rise. With 25 left its alpha is 0.5, and past
    // the top it is destroyed, roughly a third to two thirds of a second after it appeared.
    const float left = baseY + ROCK_RISE - node().position.y;
    node().alpha = std::min(1.0f, left / ROCK_FADE);
    if (left < 0) node().destroy();
}

}  // namespace quib::Battle
