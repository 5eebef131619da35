#pragma once

#include <vector>

#include "battle/view/boss_blink.h"
#include "battle/view/boss_scene.h"

namespace quib::Battle {

enum class DefeatStages { NONE, BLINK, ROCK, OUT, END };

/// A beaten boss flares while the ground shakes and breaks up, and then fades away in white.
class BossDefeat : public StagedScene<DefeatStages> {
public:
    /// `rock_chance` is that of a new rock in each frame.
    BossDefeat(Node& node, BossFigure boss, int rock_chance)
        : StagedScene(node, std::move(boss)), rock_chance_(rock_chance) {}

    /// Made under the scene's node.
    Prefab ob_rock_base;

    void start() override;

private:
    void initScene(Scene entered) override;
    void loopScene(Scene current, float dt) override;
    void blinking(float dt);

    const int rock_chance_;
    BlinkRamp ramp_;
};

/// The demon lord's defeat.
class AnimeMaoOut : public BossDefeat {
public:
    AnimeMaoOut(Node& node, BossFigure boss) : BossDefeat(node, std::move(boss), 23) {}
};

/// The greater bosses bring more of the ground up with them.
class AnimeDaimaoOut : public BossDefeat {
public:
    AnimeDaimaoOut(Node& node, BossFigure boss) : BossDefeat(node, std::move(boss), 40) {}
};
using AnimeVelmoOut = AnimeDaimaoOut;

/// A rock that rises from the ground and removes itself.
class AnimeMaoOutRock : public Component {
public:
    using Component::Component;

    /// The last of them is never picked.
    std::vector<Sprite> sprites;
    Ref<Image> img;

    void start() override;
    void update(float dt) override;

private:
    static constexpr float baseY = -100;

    float speed = 0;
};

}  // namespace quib::Battle
