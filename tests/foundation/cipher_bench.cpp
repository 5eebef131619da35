/*
 * Times MyWork::ango on a text of 100,000 equal characters, with the default key and iv from the
 * settings.
 */
#include <benchmark/benchmark.h>

#include "foundation/my_work.h"
#include "foundation/settings.h"

namespace quib {
namespace {

void Encipher100KB(benchmark::State& state) {
    const std::string text(100'000, 'q');
    for (auto _ : state) benchmark::DoNotOptimize(MyWork::ango(text, settings.defaultKey, settings.defaultIv));
}
BENCHMARK(Encipher100KB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quib
