#include "menus/story/face.h"

#include "foundation/my_work.h"
#include "menus/story/story.h"

namespace quib::Story {
namespace {

constexpr float PLACE_STEP = 120;
/// How much farther out the two places off the stage lie.
constexpr float WINGS = 50;
/// Units a second, by `Face::Speed`.
constexpr std::array<float, 4> SPEEDS{1000, 2000, 4000, 20000};
constexpr float BALLOON_WAIT = 0.3f;
constexpr int BALLOON_LOOPS = 3;
constexpr int SKIPPED_BALLOON_LOOPS = 1;

/// The entry of `values` at the place where `names` first has the name, or null.
template <class T, std::size_t N>
T* named(std::array<T, N>& values, const std::array<std::string_view, N>& names, std::string_view name) {
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    return index < N ? &values[index] : nullptr;
}

}  // namespace

void Balloon::show(int loops) {
    loopNum = loops;
    animator->trigger("wait");
    node().bringToFront();
    node().show();
}

void Balloon::update(float /*dt*/) {
    if (MyWork::getAnimatorLoopNum(*animator, "wait") >= loopNum) node().hide();
}

float Face::makePos(Pos p) {
    const float x = (static_cast<float>(p) - static_cast<float>(Pos::CENTER)) * PLACE_STEP;
    return p == Pos::LEFT_OUT ? x - WINGS : p == Pos::RIGHT_OUT ? x + WINGS : x;
}

void Face::init(std::string_view face_name, Pos startPos, std::string ctrName) {
    if (const Sprite* picture = named(sprites_face, faceName, face_name)) img_face->sprite = *picture;
    place({makePos(startPos), node().position.y});
    name = std::move(ctrName);
}

void Face::move(Pos p, Speed speed) {
    move_pos = {makePos(p), node().position.y};
    move_speed = SPEEDS.at(static_cast<std::size_t>(speed));
    move_on = speed != Speed::ZERO;
    if (!move_on) place(move_pos);
}

void Face::balloon(std::string_view balloon_name) {
    const Ref<Balloon>* found = named(obs_balloon, balloonName, balloon_name);
    if (!found) return;
    (*found)->show(Story::skip ? SKIPPED_BALLOON_LOOPS : BALLOON_LOOPS);
    ballon_c = BALLOON_WAIT;
}

void Face::update(float dt) {
    moveLoop(dt);
    ballonLoop(dt);
}

void Face::moveLoop(float dt) {
    if (!move_on) return;
    const Vec2 next = moveTowards(node().position, move_pos, move_speed * dt);
    move_on = std::abs(move_pos.x - next.x) >= 1;
    place(move_on ? next : move_pos);
}

void Face::ballonLoop(float dt) {
    if (ballon_c > 0) ballon_c -= dt;
}

void Face::place(Vec2 position) {
    node().position = position;
    // A portrait is too wide to be off the screen in the wings, so it fades on its way there.
    node().alpha = std::clamp((makePos(Pos::RIGHT_OUT) - std::abs(position.x)) / PLACE_STEP, 0.0f, 1.0f);
}

}  // namespace quib::Story
