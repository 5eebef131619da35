/*
 * Checks two display parts by drawing frames and reading back what is on screen. The header is set
 * up anew for each case on one bar, so text left over from the case before would fail the
 * comparison. The hit effects share one layer, which has to be empty again once they have run out.
 */
#include <gmock/gmock.h>

#include "minigames/frame_layout.h"
#include "minigames/hit_effects.h"
#include "support/driver.h"

namespace quib {
namespace {

using Mode = MiniBattleTopBar::Mode;

TEST(MiniGameHeader, ShowsWhatItsModeAndFloorCallFor) {
    Driver game;
    language::english = true;
    MiniBattleTopBar& bar = minigame::topBar(game.root());
    bar.node().show();
    const struct {
        int f;
        Mode mode;
        std::vector<std::string> texts;
    } cases[]{
        {100, Mode::MINIBATTLE, {"100F", "Last BOSS", "0 turn"}},
        {50, Mode::MINICARD, {"50Battle", "Middle BOSS", "999", "12"}},
        {20, Mode::MINICARD, {"20Battle", "BOSS", "999", "12"}},
        {7, Mode::MINIBATTLE, {"7F", "0 turn"}},
    };
    for (const auto& [f, mode, texts] : cases) {
        bar.init(f, mode, 999, 12);
        const Look seen = game.frames(1).look();
        EXPECT_THAT(seen.texts, testing::UnorderedElementsAreArray(texts));
        EXPECT_THAT(seen.overflow, testing::IsEmpty());
        EXPECT_EQ(bar.ef_boss->enabled, f == 100);
    }
    // The last case left the bar in tower mode at turn 0, and the count stops at 999.
    bar.addTurn(5000);
    EXPECT_TRUE(game.look().shows("999 turn"));
}

TEST(HitEffects, EveryOneHasItsPicturesAndRemovesItself) {
    Driver game;
    Node& layer = game.root().addChild();
    // This relies on the enumerators running from 0 without gaps up to UP, so one added after UP
    // would be skipped.
    for (int effect = 0; effect <= static_cast<int>(HitEffect::UP); ++effect) {
        showHitEffect(static_cast<HitEffect>(effect), layer);
    }
    showBattleLabel(BattleLabel::DAMAGE, layer, {}, 42);
    EXPECT_TRUE(game.frames(5).look().shows("42"));
    EXPECT_THAT(game.seconds(2.5f).look().missing, testing::IsEmpty());
    EXPECT_TRUE(layer.children().empty());
}

}  // namespace
}  // namespace quib
