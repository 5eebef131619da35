/*
 * Works the settings screen and looks at three places: the live screen and world, the stored save
 * after leaving, and what the device was asked to open. The language is static in SaveData and
 * settings is global, so the tests set or read these outside the game object.
 */
#include <gtest/gtest.h>

#include "foundation/settings.h"
#include "menus/settings/config.h"
#include "support/game.h"

namespace quib {
namespace {

TEST(SettingsScreen, ChangesActAtOnceAndAreStoredOnLeaving) {
    Game game{savedWith([](SaveData& sd) { sd.ango[SaveData::PassCode::MAO] = true; })};
    game.open(GameScene::CONFIG);
    // Only the MAO pass code is known in this save; the question marks stand where another is
    // still hidden.
    EXPECT_TRUE(game.look().shows("tiskorn    ?????    "));
    game.press("click_jap");
    EXPECT_TRUE(game.look().shows("ホシノクモ    ?????    "));
    EXPECT_TRUE(game.look().shows("効果音"));

    const Vec2 music = findButton(game.world(), "changeBgm").value();
    // Dragging the music slider to the left edge gives 0, while a plain press on the effects
    // slider lands near its middle, hence 0.5.
    game.drag(music, {0, music.y}).press("changeSe");
    EXPECT_EQ(game.data().s.volumeBgm, 0);
    EXPECT_NEAR(game.audio.effectVolume, 0.5f, 0.01f);

    EXPECT_EQ(game.press("click_lite").world().frameRate, 30);
    EXPECT_EQ(game.press("click_lite").world().frameRate, World::DEFAULT_FRAME_RATE);
    // The two presses above turned lite mode on and off again, so this third one leaves it on for
    // the restart.
    game.press("click_lite").press("backButton").kill();
    game.start();
    EXPECT_FALSE(SaveData::english);
    EXPECT_EQ(game.saved().volumeBgm, 0);
    EXPECT_NEAR(game.saved().volumeSe, 0.5f, 0.01f);
    EXPECT_EQ(game.world().frameRate, 30);
}

TEST(SettingsScreen, NoPassCodeIsCutByALineEnd) {
    Game game{savedWith([](SaveData& sd) { sd.ango.fill(true); })};
    game.open(GameScene::CONFIG).press("click_jap");
    std::string lines;
    game.root().forEach<Config>([&lines](Config& screen) {
        // Joining the laid-out lines with a line end makes a code that was wrapped across two
        // lines impossible to find below.
        for (const auto& line : screen.text_pass->layout().lines) lines += line.text + "\n";
    });
    for (const std::string& code : settings.passCodesJp) EXPECT_NE(lines.find(code), lines.npos) << code;
}

TEST(SettingsScreen, HelpSavesAndOutlivesTheScreen) {
    Game game{savedWith()};
    game.world().resources.addPrefab("Prefabs/Help", [](Node& root) { root.name = "index"; });
    game.open(GameScene::CONFIG).press("click_lite").press("button_help");
    game.untilScene(GameScene::LEVELUP);
    EXPECT_NE(game.root().findDescendant("index"), nullptr);
    EXPECT_TRUE(game.saved().liteMode);
}

TEST(SettingsScreen, MakersPageOpensOnlyAWebAddress) {
    // An empty host hides the button. A file address keeps the button but opens nothing, and a web
    // address gets the page's path added.
    const std::pair<std::string, std::string> cases[]{
        {"", ""}, {"file:///etc", ""}, {"https://example.org", "https://example.org/wenlo/m/index.html"}};
    for (const auto& [host, expected] : cases) {
        Game game{savedWith()};
        std::string opened;
        game.device.openUrl = [&opened](const std::string& url) { opened = url; };
        settings.makerUrl = host;
        game.open(GameScene::CONFIG);
        ASSERT_EQ(game.offers("button_velmo"), !host.empty());
        if (!host.empty()) game.press("button_velmo");
        EXPECT_EQ(opened, expected);
    }
}

}  // namespace
}  // namespace quib
