/*
 * Plays a boss's entrance as timed stages: entering a stage sets its wait and effects, and the
 * loop moves on when the wait is over. The boss's arrival, growing and then colouring, is shared
 * by the entrances, which put their own prelude before it and choose what follows. Both sequences
 * wait 5 seconds in all, and the quake goes from MAOBLINK straight to END.
 */
#include "battle/view/entrances.h"

#include "engine/world.h"

namespace quib::Battle {
namespace {

// In seconds.
constexpr float GATHER_TIME = 2;
constexpr float QUAKE_TIME = 1;
constexpr float THUNDER_TIME = 2;
constexpr float MAOIN_TIME = 1;
constexpr float MAOBLINK_TIME = 1;
constexpr float BURST_TIME = 1;

constexpr int STRIKE_CHANCE = 20;

}  // namespace

template <class Stages>
void BossEntrance<Stages>::setUp(Stages prelude) {
    this->figure.ob_mao->hide();
    this->figure.ob_shadow->hide();
    this->setMaoColor(Color::grey(0));
    // Kept before the scale is zeroed, as the growth in MAOIN multiplies it.
    mao_baseScale = this->figure.ob_mao->scale;
    this->figure.ob_mao->scale = {};
    this->changeScene(prelude);
}

template <class Stages>
void BossEntrance<Stages>::initArrival(Stages entered) {
    if (entered == Stages::MAOIN) {
        this->figure.ob_mao->show();
        this->setWait(MAOIN_TIME);
    } else if (entered == Stages::MAOBLINK) {
        this->setWait(MAOBLINK_TIME);
    }
}

template <class Stages>
void BossEntrance<Stages>::loopArrival(Stages current, Stages afterwards) {
    if (current == Stages::MAOIN) {
        this->figure.ob_mao->scale = mao_baseScale * this->timer.progress();
        this->afterWait(Stages::MAOBLINK);
    } else if (current == Stages::MAOBLINK) {
        this->setMaoColor(Color::grey(this->timer.progress() / 2));
        // Checked before `afterWait` leaves the stage, so the last pass through it brings the
        // shadow back.
        this->figure.ob_shadow->setActive(this->isWaitEnd());
        this->afterWait(afterwards);
    }
}

// The template's bodies are in this file, so other files can link to them for just these two sets
// of stages. A further set needs its own line here, and must have MAOIN and MAOBLINK.
template class BossEntrance<GatheringStages>;
template class BossEntrance<QuakeStages>;

void AnimeMaoIn::initScene(Scene entered) {
    initArrival(entered);
    if (entered == Scene::SYUSOKU) {
        if (particle_syusyoku) particle_syusyoku->show();
        setWait(GATHER_TIME);
    } else if (entered == Scene::HAJIKERU) {
        // The gathering stays visible through MAOIN and MAOBLINK and goes when the burst comes.
        if (particle_syusyoku) particle_syusyoku->hide();
        if (particle_hajikeru) particle_hajikeru->show();
        setWait(BURST_TIME);
    }
}

void AnimeMaoIn::loopScene(Scene current, float /*dt*/) {
    loopArrival(current, Scene::HAJIKERU);
    if (current == Scene::SYUSOKU) afterWait(Scene::MAOIN);
    if (current == Scene::HAJIKERU) afterWait(Scene::END);
}

void AnimeVelmoIn::loopScene(Scene current, float dt) {
    AnimeMaoIn::loopScene(current, dt);
    if (current != Scene::NONE && current != Scene::END && world().decorRandom.chance(STRIKE_CHANCE)) makeThunder();
}

void AnimeVelmoIn::makeThunder() {
    constexpr auto REACH = static_cast<int>(CANVAS_SIZE.x / 2);
    node().instantiate(particle_thunder, "thunder").position.x =
        static_cast<float>(world().decorRandom.range(-REACH, REACH));
}

void AnimeDaimaoIn::initScene(Scene entered) {
    initArrival(entered);
    if (entered == Scene::YURE) {
        rumble();
        setWait(QUAKE_TIME);
    } else if (entered == Scene::THUNDER) {
        // The shaking goes on through the boss's arrival, until END stops it.
        shake(90, 8);
        particle_thunder->show();
        setWait(THUNDER_TIME);
    } else if (entered == Scene::END) {
        stopShaking();
        particle_thunder->hide();
    }
}

void AnimeDaimaoIn::loopScene(Scene current, float /*dt*/) {
    loopArrival(current, Scene::END);
    if (current == Scene::YURE) afterWait(Scene::THUNDER);
    if (current == Scene::THUNDER) afterWait(Scene::MAOIN);
}

}  // namespace quib::Battle
