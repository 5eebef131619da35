/*
 * Runs the effects on nodes frame by frame and checks where they move, scale, turn and colour
 * them, and what is left once they end. Each test has a fresh world with one node that carries an
 * image. Components start in a frame and not when they are added, so fields set right after add
 * count from the beginning. Effects that remove themselves or their node are watched through a
 * Ref, which then turns null.
 */
#include <gtest/gtest.h>

#include "foundation/effects/blink_effects.h"
#include "foundation/effects/move_effects.h"
#include "foundation/effects/particle_effects.h"
#include "foundation/effects/rotate_effects.h"
#include "foundation/effects/scale_effects.h"
#include "foundation/effects/sprite_effects.h"
#include "support/driver.h"

namespace quib {
namespace {

using namespace MyLibrary::UIEffect;

// Not the origin, so that an effect that forgets the node's own place is noticed.
constexpr Vec2 HOME{30, 40};
constexpr Color WHITE;
constexpr Color RED{1, 0, 0, 1};

/// One node with an image, away from the origin.
class Effects : public testing::Test {
protected:
    /// The least and the most that a value is over some frames.
    Spread extremes(const float& value, int frames) {
        // The bounds start the wrong way round, so the first frame's value replaces both. `value`
        // is a reference and is read anew after each frame.
        Spread seen{1e9f, -1e9f};
        while (frames-- > 0) {
            game.frames(1);
            seen = {std::min(seen.low, value), std::max(seen.high, value)};
        }
        return seen;
    }

    int framesUntil(const std::function<bool()>& condition) {
        // The condition is first asked before any frame has run, and that call brings the count to
        // 0.
        int frames = -1;
        game.until([&] { return ++frames, condition(); });
        return frames;
    }

    Driver game;
    Ref<Node> node = game.root().addChild("subject", HOME);
    Ref<Image> image = node->add<Image>();
};

TEST_F(Effects, ShakeSwingsForItsTimeAndRestoresOnlyTheKeptAxes) {
    auto& shake = node->add<GOEffectShake>();
    shake.x = true;
    // With koteY off, the effect must not put y back at the end.
    shake.y = shake.koteY = false;
    shake.range = 5;
    shake.speed = 75;
    shake.time = 1;
    // A range of 5 is the whole swing, 2.5 to either side. The 55 frames stay within the shake's
    // 60.
    const Spread swing = extremes(node->position.x, 55);
    EXPECT_EQ(swing.low, HOME.x - 2.5f);
    EXPECT_EQ(swing.high, HOME.x + 2.5f);

    // Moved by something else during the shake. After 61 frames x is home again, while y keeps the
    // 7.
    node->position.y = 7;
    game.frames(6);
    EXPECT_TRUE(shake.isStopped());
    EXPECT_EQ(node->position, (Vec2{HOME.x, 7}));

    // A time of 0 means without end: it still swings after 3 seconds.
    shake.setTime(0);
    game.seconds(3);
    EXPECT_EQ(extremes(node->position.x, 10).high, HOME.x + 2.5f);
}

TEST_F(Effects, StoppingBeforeTheStartLeavesTheNodeAlone) {
    // Scale and colour differ from the defaults, so a stop that wrote back values never read from
    // the node would show.
    node->setScale(2);
    image->color = RED;
    node->add<GOEffectShake>().stop();
    node->add<GOEffectBigSmall>().stop();
    node->add<GOEffectRotate>().stop();
    node->add<UIImageEffectBlinkColor>().stop();
    game.frames(10);
    EXPECT_EQ(node->position, HOME);
    EXPECT_EQ(node->scale, (Vec2{2, 2}));
    EXPECT_EQ(node->tilt, Vec2{});
    EXPECT_EQ(image->color, RED);
}

TEST_F(Effects, PulseKeepsToItsRangeAndStopsOnItsBase) {
    auto& pulse = node->add<GOEffectBigSmall>();
    // The swing is 0.05 to either side of the node's scale of 1, to which stop returns it.
    const Spread swing = extremes(node->scale.y, 35);
    EXPECT_FLOAT_EQ(swing.low, 0.95f);
    EXPECT_FLOAT_EQ(swing.high, 1.05f);
    pulse.stop();
    game.frames(5);
    EXPECT_EQ(node->scale, (Vec2{1, 1}));
}

TEST_F(Effects, TransitionsEndOnTheirExactScaleAndRemoveThemselves) {
    const auto expect = [&](Ref<Component> effect, int frames, Vec2 halfway, Vec2 last) {
        // The effect is already added but has not started, so it takes this scale as the node's
        // own.
        node->scale = {0.5f, 2};
        game.frames(frames / 2);
        EXPECT_LT((node->scale - halfway).length(), 0.01f);
        EXPECT_NEAR(framesUntil([&] { return !effect; }), frames / 2, 1);
        EXPECT_EQ(node->scale, last);
    };
    // Halfway is 1.5 times the node's scale, midway between double and normal. The thin ones halve
    // only y.
    expect(node->add<GOEffectFadeInBigToNormal>(), 60, {0.75f, 3}, {0.5f, 2});
    expect(node->add<GOEffectFadeInThinToNormal>(), 30, {0.5f, 1}, {0.5f, 2});
    expect(node->add<GOEffectFadeOutNormalToThin>(), 30, {0.5f, 1}, {0.1f, 0.1f});
    expect(node->add<GOEffectFadeInSmallToNormal>(), 30, {0.75f, 0.75f}, {1, 1});
    auto& from_a_dot = node->add<GOEffectFadeInSmallToNormal>();
    // With normal1 on, the effect above grew to 1 by 1; without it, it grows to the node's own
    // scale.
    from_a_dot.normal1 = false;
    expect(from_a_dot, 60, {0.25f, 1}, {0.5f, 2});
}

TEST_F(Effects, VanishingEffectsDestroyTheirNodeOnTime) {
    // Each effect comes with the number of frames that its node may live.
    const std::pair<Prefab, int> cases[]{
        {[](Node& doomed) { doomed.add<GOEffectBigLost>(); }, 10},
        {[](Node& doomed) { doomed.add<GOEffectSmallLost>().init(8, 0.2f); }, 6},
        {[](Node& doomed) { doomed.add<GOEffectScrollOut>().init(6.4f, false, 640); }, 60},
        {[](Node& doomed) { doomed.add<Bound>(); }, 60},
    };
    for (const auto& [prefab, frames] : cases) {
        const Ref<Node> doomed = game.root().instantiate(prefab);
        EXPECT_NEAR(framesUntil([&] { return !doomed; }), frames, 1);
    }
}

TEST_F(Effects, InScrollArrivesUnderAScaledParent) {
    node->setScale(1.3f);
    Node& child = node->addChild("child", {211.7f, 0});
    const Ref<GOEffectInScroll> scroll = child.add<GOEffectInScroll>();
    // Range and speed count before the parent's scale: 130 / 1.3 = 100 of the child's units,
    // covered in 130 / 260 = 0.5 seconds. After 15 of the 30 frames 50 are left, and 211.7 - 50 =
    // 161.7.
    scroll->range = 130;
    scroll->speed = 260;
    scroll->scrollReverse = true;
    game.frames(15);
    EXPECT_NEAR(child.position.x, 161.7f, 0.01f);
    EXPECT_NEAR(framesUntil([&] { return !scroll; }), 15, 1);
    EXPECT_NEAR(child.position.x, 211.7f, 0.001f);
}

TEST_F(Effects, JumpWaitsToBeStartedAndComesToRestEachTime) {
    auto& jump = node->add<GOEffectJump>();
    // Being added is not enough to make it jump.
    EXPECT_EQ(extremes(node->position.y, 5).high, HOME.y);
    jump.start();
    for (int round = 0; round < 2; ++round) {
        const Spread flight = extremes(node->position.y, 120);
        EXPECT_EQ(flight.low, HOME.y);
        EXPECT_EQ(flight.high, HOME.y + 1);
        EXPECT_FALSE(jump.enabled);
        // It switched itself off on landing; enabling it again is all that the second jump needs.
        jump.enabled = true;
    }
}

TEST_F(Effects, BoundBouncesOnItsFloor) {
    // A destroyTime of 0 keeps the node, which would otherwise be gone after 60 frames.
    node->add<Bound>().destroyTime = 0;
    game.until([&] { return node->position.y <= HOME.y - 7; });
    // Measured from the first touch of the floor, 7 below home, so the low value shows that it
    // never sinks deeper.
    const Spread bounce = extremes(node->position.y, 120);
    EXPECT_EQ(bounce.low, HOME.y - 7);
    EXPECT_GT(bounce.high, bounce.low);
}

TEST_F(Effects, VibrationPicksAnAxisAtEachFifthAndEndsAtHome) {
    auto& vibration = node->add<GOEffectVibration>();
    vibration.changeDirection(true, true);
    vibration.range = 3;
    // At 60 frames a second this is 2 a frame, the distance checked below.
    vibration.speed = 120;
    vibration.time = 0.95f;
    // A fifth of 0.95 seconds is about 11.4 frames. After 13 frames the first roll, 1, has chosen
    // y; after 24 the second, 0, has chosen x and y is home again.
    game.random.rolls = {1, 0};
    game.frames(13);
    EXPECT_EQ(node->position, (HOME + Vec2{0, node->position.y > HOME.y ? 2.0f : -2.0f}));
    game.frames(11);
    EXPECT_NE(node->position.x, HOME.x);
    EXPECT_EQ(node->position.y, HOME.y);
    game.until([&] { return !vibration.enabled; }, 1);
    EXPECT_EQ(node->position, HOME);
}

TEST_F(Effects, RotationsReachTargetsOnEitherSideOfZero) {
    auto& rock = node->add<GOEffectRotateRe>();
    rock.speed = 60;
    // One degree a frame: from 10 to 350 is 20 degrees through zero, where the long way would take
    // 340 frames.
    for (const float end : {10.0f, 350.0f, 10.0f}) {
        EXPECT_LE(framesUntil([&] { return node->tilt.y == end; }), 21);
    }
    rock.removeComponent();

    node->rotation = -30;
    auto& spin = node->add<GOEffectRotate>();
    spin.y = false;
    spin.z = true;
    game.seconds(2);
    // From -30 at 30 degrees a second for 2 seconds.
    EXPECT_NEAR(node->rotation, 30, 0.01f);
    spin.stop();
    game.seconds(2.1f);
    // Back at the starting angle, now written as 330 instead of -30. Two frames after the restart
    // add one degree.
    EXPECT_EQ(node->rotation, 330);
    spin.restart();
    game.frames(2);
    EXPECT_NEAR(node->rotation, 331, 0.01f);
}

TEST_F(Effects, ColourBlinkGoesThereAndBackAndStopsOnItsOwnColour) {
    auto& blink = node->add<UIImageEffectBlinkColor>();
    blink.rgba = {255, 0, 0, 255};
    // Falls in the second swing, which would be partly red at the last check if the effect did not
    // stop and restore the colour.
    blink.stopTime = 0.7f;
    game.seconds(0.3f);
    EXPECT_EQ(image->color, RED);
    game.seconds(0.3f);
    EXPECT_EQ(image->color, WHITE);
    game.seconds(0.5f);
    EXPECT_EQ(image->color, WHITE);
    blink.play();
    game.seconds(0.3f);
    EXPECT_EQ(image->color, RED);
}

TEST_F(Effects, OutlineAndTextBlinksSwingOpaquely) {
    // Neither this alpha nor the blink's 0 may show: the outline is opaque while it swings.
    image->outline.color = {0, 0, 0, 0.5f};
    node->add<OutLineBlinkColor>().blinkColor = RED.withAlpha(0);
    auto& text = node->add<Text>();
    node->add<UITextEffectBlinkColor>().blinkColor = RED;
    game.seconds(0.2f);
    EXPECT_NEAR(image->outline.color.r, 1, 0.01f);
    EXPECT_EQ(image->outline.color.a, 1);
    EXPECT_NEAR(text.color.g, 0, 0.01f);
    game.seconds(0.2f);
    EXPECT_NEAR(image->outline.color.r, 0, 0.1f);
    EXPECT_NEAR(text.color.g, 1, 0.1f);
}

TEST_F(Effects, TransparencyBlinksStartFromOppositeEnds) {
    node->add<UIEffectBlink>();
    node->add<UIImageEffectBlink>();
    // The group fades from 1 to 0 in a second and comes back in the next, and the image does the
    // opposite. The checks at 0.25, 0.75, 1.25 and 1.75 seconds therefore add up to 1.
    for (const float group : {0.75f, 0.25f, 0.25f, 0.75f}) {
        game.seconds(0.25f);
        EXPECT_NEAR(node->alpha, group, 0.04f);
        EXPECT_NEAR(image->color.a, 1 - group, 0.04f);
        game.seconds(0.25f);
    }
}

TEST_F(Effects, SheetPlaysInOrderAndWraps) {
    const auto& sheet = game.world().resources.sheet("img/BadState_Poison");
    // With a single picture the wrap could not be told from standing still.
    ASSERT_GT(sheet.size(), 1u);
    node->add<UIImageEffectAnime>();
    // Half of a picture's 0.2 seconds, so that each check falls in the middle of its turn.
    game.seconds(0.1f);
    EXPECT_EQ(node->size, sheet[0].size());
    // Goes one step past the last picture, to see the first again.
    for (std::size_t i = 0; i <= sheet.size(); ++i) {
        EXPECT_EQ(image->sprite, sheet[i % sheet.size()]);
        game.seconds(0.2f);
    }
}

TEST_F(Effects, ParticlesTakeTheirParentsScaleAndGoOnlyWhenChildless) {
    node->setScale(2);
    const Ref<Node> sparks = node->addChild();
    // The single particle lives for 42 frames, so it is still there after 35.
    auto& particles = sparks->add<Particles>(ParticleStyle{.burst = 1, .life = {0.7f, 0.7f}, .speed = {5, 10}});
    sparks->add<MyParticleScale>().parent = node;
    sparks->add<MyParticleAutoDestroy>();
    game.frames(35);
    ASSERT_TRUE(sparks);
    // The parent's scale of 2 doubles the speed of 10.
    EXPECT_EQ(particles.style.speed.high, 20);

    // By the next check the particle is dead, and only this child keeps the node.
    Node& child = sparks->addChild();
    game.frames(30);
    ASSERT_TRUE(sparks);
    child.destroy();
    game.frames(30);
    EXPECT_FALSE(sparks);
}

}  // namespace
}  // namespace quib
