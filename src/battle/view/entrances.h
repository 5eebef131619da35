#pragma once

#include "battle/view/boss_scene.h"

namespace quib::Battle {

/// What every entrance has: after a prelude of its own, the boss grows as a silhouette and then takes on its colours.
template <class Stages>
class BossEntrance : public StagedScene<Stages> {
public:
    using StagedScene<Stages>::StagedScene;

protected:
    /// Hides the boss, and asks for the first stage.
    void setUp(Stages prelude);
    /// The entries and the steps of `MAOIN` and `MAOBLINK`; other stages are left alone.
    void initArrival(Stages entered);
    void loopArrival(Stages current, Stages afterwards);

private:
    Vec2 mao_baseScale;
};

/// `SYUSOKU` is the gathering and `HAJIKERU` the burst.
enum class GatheringStages { NONE, SYUSOKU, MAOIN, MAOBLINK, HAJIKERU, END };
/// `YURE` is the shaking.
enum class QuakeStages { NONE, YURE, THUNDER, MAOIN, MAOBLINK, HAJIKERU, END };

/// The demon lord forms out of gathering darkness.
class AnimeMaoIn : public BossEntrance<GatheringStages> {
public:
    using BossEntrance::BossEntrance;

    /// Hidden until their moment. Either may be left out.
    Ref<Node> particle_syusyoku;
    Ref<Node> particle_hajikeru;

    void start() override { setUp(Scene::SYUSOKU); }

protected:
    void initScene(Scene entered) override;
    void loopScene(Scene current, float dt) override;
};

/// The blue dragon comes in the same stages, out of a thunderstorm.
class AnimeVelmoIn : public AnimeMaoIn {
public:
    using AnimeMaoIn::AnimeMaoIn;

    /// One strike, which removes itself.
    Prefab particle_thunder;

private:
    void loopScene(Scene current, float dt) override;
    void makeThunder();
};

/// The great demon lord rises while the ground shakes and lightning falls.
class AnimeDaimaoIn : public BossEntrance<QuakeStages> {
public:
    using BossEntrance::BossEntrance;

    /// Hidden until its moment.
    Ref<Node> particle_thunder;

    void start() override { setUp(Scene::YURE); }

private:
    void initScene(Scene entered) override;
    void loopScene(Scene current, float dt) override;
};

}  // namespace quib::Battle
