/*
 * Times a world's frame while a thousand nodes, 200 for each of five effects, are all in motion.
 */
#include <benchmark/benchmark.h>

#include "foundation/effects/blink_effects.h"
#include "foundation/effects/move_effects.h"
#include "foundation/effects/rotate_effects.h"
#include "foundation/effects/scale_effects.h"
#include "support/driver.h"

namespace quib {
namespace {

/// One frame of 1,000 nodes with an endless effect each. The target is 0.1 ms.
void thousandEffects(benchmark::State& state) {
    const Prefab kinds[]{
        [](Node& node) { node.add<GOEffectShake>(); },
        [](Node& node) { node.add<GOEffectBigSmall>(); },
        [](Node& node) { node.add<GOEffectUpDown>(); },
        [](Node& node) { node.add<GOEffectRotateRe>(); },
        [](Node& node) {
            node.add<UIImageEffectBlinkColor>().rgba = {255, 0, 0, 255};
        },
    };
    Driver game;
    // The Image comes after the effect, but still before the first frame starts either of them.
    for (std::size_t i = 0; i < 1000; ++i) game.root().instantiate(kinds[i % std::size(kinds)]).add<Image>();
    // One frame outside the timing lets the components start, so that the loop measures only
    // running effects.
    World& running = game.frames(1).world();
    for (auto _ : state) running.runFrame(Driver::FRAME_TIME);
}
BENCHMARK(thousandEffects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quib
