#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/animator.h"
#include "engine/image.h"

namespace quib::Story {

/// An emotion over a portrait's head. It hides itself when its animation has looped often enough.
class Balloon : public Component {
public:
    using Component::Component;

    int loopNum = 3;
    Ref<Animator> animator;

    void show(int loops);
    void update(float dt) override;
};

/// A portrait that slides between seven places, jumps and shows balloons.
class Face : public Component {
public:
    enum class Pos { LEFT_OUT, LEFT, LEFT_M, CENTER, RIGHT_M, RIGHT, RIGHT_OUT };
    /// `ZERO` takes no time.
    enum class Speed { LOW, NORMAL, HIGH, ZERO };

    /// What scripts call the pictures and the balloons. The entries without a name are reserved.
    static constexpr std::array<std::string_view, 12> faceName{"brave", "brave2", "brave3", "king", "princess", "lord"};
    static constexpr std::array<std::string_view, 17> balloonName{"…",     "!",    "?",     "!?",   "///",
                                                                  "heart", "note", "angry", "sweat"};

    using Component::Component;

    Ref<Image> img_face;
    Ref<Animator> animator;
    std::array<Sprite, faceName.size()> sprites_face;
    std::array<Ref<Balloon>, balloonName.size()> obs_balloon;
    /// What the script calls this portrait.
    std::string name;

    void init(std::string_view face_name, Pos startPos, std::string ctrName);
    void move(Pos p, Speed speed);
    void jump() { animator->trigger("jump"); }
    /// A name that is not in the list does nothing.
    void balloon(std::string_view balloon_name);
    void remove() { node().destroy(); }

    bool isMoveEnd() const { return !move_on; }
    bool isBallonEnd() const { return ballon_c <= 0; }
    /// The x of a place.
    static float makePos(Pos p);

    void update(float dt) override;

private:
    void moveLoop(float dt);
    void ballonLoop(float dt);
    void place(Vec2 position);

    /// The seconds for which the script still waits for a balloon.
    float ballon_c = 0;
    Vec2 move_pos;
    bool move_on = false;
    float move_speed = 0;
};

}  // namespace quib::Story
