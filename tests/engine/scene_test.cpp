/*
 * Runs a world frame by frame to pin down the order and timing that the engine keeps: life cycles,
 * destruction, changes of parent, animation, particles and the lookup of resources. The first
 * tests put Diarist components on nodes and compare the order of their entries. Each diary is
 * declared before its Driver, so that it outlives the components that hold a reference to it.
 */
#include <gmock/gmock.h>

#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/per_world.h"
#include "engine/trigger_area.h"
#include "support/driver.h"

namespace quib {
namespace {

using testing::ElementsAre;

/// Writes its life cycle into a diary, and does what a test tells it to in each update.
struct Diarist : Component {
    Diarist(Node& node, std::vector<std::string>& diary) : Component(node), diary(diary) {}
    void start() override { diary.push_back("start " + node().name); }
    void update(float) override {
        diary.push_back("update " + node().name);
        // The deed is taken out before it runs, so it happens in one update only and may set a new
        // one.
        if (deed) std::exchange(deed, {})();
    }
    void onPause() override { diary.push_back("pause"); }
    void onResume() override { diary.push_back("resume"); }
    void onQuit() override { diary.push_back("quit"); }

    std::vector<std::string>& diary;
    std::function<void()> deed;
};

TEST(Scene, ComponentsStartOnceShownAndBeforeTheirFrameIsDrawn) {
    std::vector<std::string> diary;
    Driver stage;
    Node& hidden = stage.root().addChild("hidden");
    hidden.add<Diarist>(diary);
    hidden.hide();
    stage.root().addChild("maker").add<Diarist>(diary).deed = [&] {
        stage.root().addChild("made").add<Diarist>(diary);
        hidden.show();
    };

    stage.frames(2);
    // The first row is frame 1: what the deed shows or makes still starts in that frame, but is
    // not updated until the next. The second row is frame 2, where "hidden" comes first as the
    // oldest child.
    EXPECT_THAT(diary, ElementsAre("start maker", "update maker", "start hidden", "start made",  //
                                   "update hidden", "update maker", "update made"));
}

TEST(Scene, DestructionWaitsForTheEndOfTheFrameAndTurnsHandlesNull) {
    std::vector<std::string> diary;
    Driver stage;
    Node& window = stage.root().addChild("window");
    const Ref<Node> handle = window;
    auto& closer = window.add<Diarist>(diary);
    const Ref<Diarist> inner = window.addChild("inner").add<Diarist>(diary);
    closer.deed = [&] {
        // The requests overlap on purpose: a component, its node, the parent of both, and the
        // parent again. None takes effect at once, so both handles still hold at the end of the
        // deed.
        inner->removeComponent();
        inner->node().destroy();
        window.destroy();
        window.destroy();
        EXPECT_TRUE(handle && inner);
    };

    stage.frames(2);
    // "inner" has started but gets no update, because its removal is asked for in the update
    // before its own.
    EXPECT_THAT(diary, ElementsAre("start window", "start inner", "update window"));
    EXPECT_FALSE(handle || inner);
    // Using a null handle throws.
    EXPECT_THROW(handle->show(), std::runtime_error);
}

TEST(Scene, NoticesArriveAndClassWideStateEndsWithItsWorld) {
    // The reference is bound once for the whole process, while the value behind it goes back to 7
    // when a world ends.
    static int& counter = perWorld(7);
    std::vector<std::string> diary;
    Driver stage;
    stage.root().addChild("a").add<Diarist>(diary);
    counter = 8;
    // Being away brings "pause" and "resume"; the restart brings "quit" and resets the counter.
    stage.frames(1).away(60).restart();
    EXPECT_THAT(diary, ElementsAre("start a", "update a", "pause", "resume", "quit"));
    EXPECT_EQ(counter, 7);
}

TEST(Scene, ANodeCanChangeParentWithoutMovingAndTouchesByTag) {
    Driver stage;
    Node& layer = stage.root().addChild("layer", {100, 0});
    layer.setScale(2);
    Node& card = layer.addChild("card", {10, 20}, {20, 20});
    const auto& area = card.add<TriggerArea>();
    Node& other = stage.root().addChild("other", {148, 40}, {20, 20});
    other.tag = "card";
    other.add<TriggerArea>();

    card.setParentInPlace(stage.root());
    // The layer's scale applies to the card's old place: 100 + 2 * 10 = 120 and 0 + 2 * 20 = 40.
    EXPECT_EQ(card.position, (Vec2{120, 40}));
    // The card also keeps its doubled size and reaches 20 to each side, the other node 10. At 148
    // the centres are 28 apart, within the 30 needed to touch; at 152 they are 32 apart.
    EXPECT_TRUE(area.touches("card"));
    EXPECT_FALSE(area.touches("coin"));
    other.position.x = 152;
    EXPECT_FALSE(area.touches("card"));
}

TEST(Animator, TriggersPlayOnceAndFlagsChooseWhereItRests) {
    Driver stage;
    Node& body = stage.root().addChild();
    auto& animator = body.add<Animator>();
    animator.state("idle").loop();
    animator.state("damage").track(body, Channel::X, {{0, 0}, {1, 60}}, Ease::LINEAR);
    animator.state("fallen").whileFlag("dead").hold().track(body, Channel::ALPHA, {{0, 1}, {1, 0}});

    animator.trigger("damage");
    // Thirty frames are half a second, and so half of the way to 60.
    stage.frames(30);
    EXPECT_NEAR(body.pose.offset.x, 30, 0.01);
    // The 61st frame is past the end of the one-second track, so the animator is back in "idle"
    // and the offset is gone.
    stage.frames(31);
    EXPECT_EQ(animator.stateName(), "idle");
    EXPECT_EQ(body.pose.offset.x, 0);

    animator.setFlag("dead", true);
    // The held state keeps its last alpha, while its time runs on past 1.
    stage.seconds(2.7f);
    EXPECT_EQ(body.pose.alpha, 0);
    EXPECT_NEAR(animator.normalizedTime(), 2.7, 0.01);
    // Clearing the flag gives the pose back at once, with no frame in between.
    animator.setFlag("dead", false);
    EXPECT_EQ(body.pose.alpha, 1);
}

TEST(Particles, AnEffectPlaysUntilItsLastParticleDies) {
    Driver stage;
    const auto& effect =
        stage.root().addChild().add<Particles>(ParticleStyle{.delay = 1, .rate = 30, .duration = 1, .life = {1, 1}});
    // The last particle is born after the delay and the duration, at 2 seconds, and lives for 1.
    // The effect thus ends at about 3 seconds, between the two checks.
    stage.seconds(2.8f);
    EXPECT_TRUE(effect.isPlaying());
    stage.seconds(0.3f);
    EXPECT_FALSE(effect.isPlaying());
}

TEST(Resources, WhatIsMissingIsListedAndNoPathLeavesTheAssets) {
    Driver stage;
    Resources& resources = stage.world().resources;
    EXPECT_EQ(resources.sprite("img/banner").size(), (Vec2{640, 100}));
    // This path leads back to the picture just found, so it is refused for leaving the assets and
    // not for want of a file.
    EXPECT_FALSE(resources.sprite("../assets/img/banner"));
    EXPECT_FALSE(resources.sound("sound/nothing"));
    EXPECT_THROW(resources.text("data/nothing"), std::runtime_error);
    // The list is sorted: "sound/nothing" was asked for before "data/nothing".
    EXPECT_THAT(stage.look().missing, ElementsAre("../assets/img/banner", "data/nothing", "sound/nothing"));
}

}  // namespace
}  // namespace quib
