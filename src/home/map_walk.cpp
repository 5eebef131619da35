/*
 * Moves the map while the hero stays put, and lets the clouds drift. In each frame `maoWalk` or
 * `etcWalk` may choose a goal through `setMove`; `update` then slides the map towards it and
 * clears `moveon` on arrival. The first follows the progress one point at a time, the second
 * wanders to random points of the route.
 */
#include "home/map_walk.h"

#include "engine/world.h"
#include "foundation/ui/motion.h"
#include "state/game_data.h"

namespace quib {
namespace {

constexpr float maoWalk_speed = 10;
constexpr float CLOUD_SPEED = 10;
/// A cloud is out of sight beyond this, on either side.
constexpr float CLOUD_RANGE = 205;

float roll(int low, int high) {
    return static_cast<float>(world().decorRandom.range(low, high));
}

int anyProgress() {
    return world().decorRandom.below(GameData::MAXSINDO);
}

}  // namespace

void MapWalk::init(Mode new_mode, int progress) {
    mode = new_mode;
    sindo = progress;
    // Drops a move still under way, which would otherwise drag the map off its new place.
    moveon = false;
    setPos(mode == Mode::ETC ? anyProgress() : progress);
    if (mode == Mode::MAO) setSindo(progress);
    tra_map->show();
    ui::fadeIn(*tra_map, 0.3f);
}

void MapWalk::setMove(Vec2 position, float speed) {
    move_targetPos = position;
    move_speed = speed;
    moveon = true;
}

Vec2 MapWalk::makePos(int progress) const {
    if (progress > GameData::MAXSINDO) return {};
    // The first marker covers everything up to 20. Progress 30 gives 10 past it, so the map lies
    // halfway between the first two markers.
    const int past_first = std::max(progress, MARKER_SPACING) - MARKER_SPACING;
    const int marker = past_first / MARKER_SPACING;
    const float share = static_cast<float>(past_first % MARKER_SPACING) / MARKER_SPACING;
    // Exactly on a marker the next one isn't read, because the last marker has none after it.
    return (share == 0 ? routePoint[marker] : mix(routePoint[marker], routePoint[marker + 1], share)) * -MAP_SCALE;
}

void MapWalk::update(float dt) {
    mode == Mode::MAO ? maoWalk() : etcWalk(dt);
    if (!moveon) return;
    tra_map->position = moveTowards(tra_map->position, move_targetPos, move_speed * dt * MAP_SCALE);
    moveon = tra_map->position != move_targetPos;
}

void MapWalk::maoWalk() {
    if (moveon || sindo == targetSindo) return;
    sindo += sindo < targetSindo ? 1 : -1;
    setMove(makePos(sindo), maoWalk_speed);
}

void MapWalk::etcWalk(float dt) {
    if (etcWalk_time.isEnd()) {
        // A new goal can replace one that hasn't been reached yet.
        etcWalk_time.set(roll(3, 23));
        const Vec2 goal = makePos(anyProgress());
        setMove(goal, roll(10, 100));
    }
    etcWalk_time.tick(dt);
}

CloudMove::CloudMove(Node& node, MyWork::Direction direction)
    : Component(node), dir(direction == MyWork::Direction::LEFT ? -1 : 1) {
    setSpeed();
}

void CloudMove::setSpeed() {
    speedPer = roll(25, 300) / 100;
}

void CloudMove::update(float dt) {
    float& x = node().position.x;
    x += dir * CLOUD_SPEED * speedPer * dt;
    // Multiplying by `dir` lets one test serve both directions: going left, -206 counts as 206 and
    // the cloud re-enters at 205.
    if (x * dir <= CLOUD_RANGE) return;
    x = -dir * CLOUD_RANGE;
    setSpeed();
}

}  // namespace quib
