// quib-gallery FOLDER [CHAPTER]: writes a screenshot of every screen and major state, in both languages.

#include <filesystem>
#include <set>

#include "battle/battle_player.h"
#include "engine/error.h"
#include "home/home_player.h"
#include "menus/help/page_sets.h"
#include "menus/menu_saves.h"
#include "minigames/cave/cave_player.h"
#include "minigames/pub/pub_player.h"
#include "minigames/tower/tower_player.h"
#include "online/online_player.h"

namespace quib {
namespace {

constexpr double HOUR = 3600;

/// Numbers the pictures of one chapter in one language, and complains of whatever `look` finds wrong in them.
class Camera {
public:
    Camera(std::string prefix, bool english) : prefix_(std::move(prefix)), english_(english) {}

    // Runs over all of the camera's pictures; writeGallery adds it up to decide the exit status.
    int blemishes = 0;

    DriverSetup firstStart() const {
        return {.device = {.language = english_ ? "English" : "Japanese", .appVersion = "1.0.0"}};
    }
    // The caller's edit runs last, so it can override both the unlocking and the level. The hero's
    // picture step counts the thresholds reached: level 60,000 passes 5,000 and 50,000 and gives
    // 2.
    DriverSetup veteran(int level, std::function<void(SaveData&)> edit = {}) const {
        const auto prepare = [=](SaveData& sd) {
            unlockEverything(sd);
            setLevel(sd, level);
            sd.brave[0]->braveImgStep =
                (level >= 5'000) + (level >= 50'000) + (level >= 200'000) + (level >= 1'000'000);
            if (edit) edit(sd);
        };
        return savedWith(prepare, firstStart());
    }

    /// After things have stopped popping in.
    void shoot(Driver& game, float wait = 0.5f) {
        // The counter goes up before the name is made, so a chapter's first picture ends in _01.
        // Names follow the order of shooting, and a change in that order renames every later
        // picture.
        const std::string file = fmt::format("{}_{:02}.png", prefix_, ++count_);
        const Look look = game.seconds(wait).shot(file).look();
        // What is wrong in two pictures is printed and counted for both.
        for (const auto& list : {look.overflow, look.missing}) {
            for (const std::string& blemish : list) fmt::print("{}: '{}' overflows or is missing\n", file, blemish);
            blemishes += static_cast<int>(list.size());
        }
    }

    /// Slows a player down, and shoots every new set of choices that the screen offers them. While it offers none,
    /// it shoots every few seconds, up to a number of times.
    void follow(Game& game, int most_interludes) {
        // In frames. The player is made to hesitate for four frames more than this, so that the
        // picture of a new set is taken before the player acts on it.
        constexpr int SETTLED = 18;
        constexpr int INTERLUDE = 100;
        game.hesitation = SETTLED + 4;
        // The hook keeps its own state between frames, including its own countdown of interludes.
        // It holds the camera and the game by address, so the camera has to outlive the hook.
        game.afterFrame = [=, this, &game, seen = std::set<Choices>(), last = Choices(), frames = 0]() mutable {
            const Choices choices = choicesOf(game);
            // Zero on the first frame of a changed set, then one more for each frame that it stays
            // the same.
            frames = choices == std::exchange(last, choices) ? frames + 1 : 0;
            // The set is only inserted once it has settled. One that merely flickers by is not
            // marked as seen, and still gets its picture if it comes back and stays.
            const bool is_new = frames == SETTLED && seen.insert(choices).second;
            // Without a new set, pictures fall on frames 99, 199, 299 and so on of an unchanged
            // screen, and only those use up the allowance. The wait is 0 because this already runs
            // inside a frame.
            if (is_new || (frames % INTERLUDE == INTERLUDE - 1 && most_interludes-- > 0)) shoot(game, 0);
        };
    }

private:
    using Choices = std::set<std::string>;

    // Cuts each name at its colon, so that button:1 and button:2 are one choice and a longer list
    // of the same buttons is no new set. A name without a colon stays whole.
    static Choices choicesOf(Game& game) {
        Choices handlers;
        for (const auto& button : game.look().buttons) handlers.insert(button.name.substr(0, button.name.find(':')));
        return handlers;
    }

    std::string prefix_;
    bool english_;
    int count_ = 0;
};

void firstMinutes(Camera& camera) {
    Game game(camera.firstStart());
    HomePlayer player(game);
    camera.shoot(game);
    OnlinePlayer(game).registerName("Alice");
    camera.shoot(game);
    player.tapHero(30);
    // No wait here, so that the picture shows what the taps have just set off.
    camera.shoot(game, 0);
    camera.shoot(game.press("buttonMenu"));
    game.press("tapEnd");
    player.dismissMessages();
    game.data().addLvAndHome(3000);
    camera.shoot(game);
    player.open(GameScene::RANKING);
    // Taken before the loop below presses away every message with an OK button; the next picture
    // shows the screen without them.
    camera.shoot(game, 1);
    while (game.offers("button_ok")) game.press("button_ok").seconds(1);
    camera.shoot(game);
}

// Five points of the road, with level and gold derived from the progress: 150 gives level 60,000
// and 3,150 gold. The one at 350 has a longer absence and goes on to the front view and a card.
void home(Camera& camera) {
    for (const int progress : {10, 150, 250, 350, 500}) {
        Game game(camera.veteran(progress * 400, [&](SaveData& sd) {
            sd.sindo = progress;
            sd.gold = progress * 21;
            sd.tap_lucky_unlock.fill(true);
            // Marks bosses as beaten up to the first whose threshold is not below the progress, so
            // that the record agrees with how far the hero has come.
            for (int point = 0; GameData::getQuestBossKillSindo(point) < progress; ++point)
                sd.questBossKill[point] = true;
        }));
        HomePlayer player(game);
        player.dismissMessages();
        game.away(progress == 350 ? HOUR : HOUR / 4).seconds(2);
        player.tapHero(12);
        camera.shoot(game, 0);
        if (progress != 350) continue;
        camera.shoot(game.press("buttonFront"));
        player.playCard(game.data().sd.questHave.back());
        // The waits add up: this picture comes 0.4 seconds after playCard returns, the next one
        // 1.2 seconds after this, for two moments of the same scene.
        camera.shoot(game, 0.4f);
        camera.shoot(game, 1.2f);
    }
}

void specialTimes(Camera& camera) {
    for (const auto type : {SpecialTimeType::LUCKY, SpecialTimeType::GOD, SpecialTimeType::GODDESS}) {
        Game game(camera.veteran(12'000, [&](SaveData& sd) {
            sd.specialtime_unlock.fill(true);
            sd.specialtime_makeToday = MyWork::getDateTimeStr(MyWork::now());
            // The entry carries the present time and hour, and its type is the number in the name
            // of the button pressed below.
            sd.list_specialTime.push_back({.time = MyWork::now(), .type = type, .hour = MyWork::now().fields().hour});
        }));
        HomePlayer(game).dismissMessages();
        camera.shoot(game, 2);
        camera.shoot(game.press(fmt::format("button:{}", static_cast<int>(type))), 6);
    }
}

// One rich record serves all the menus in turn, so each step relies on the one before having left
// its screen or restarted the game.
void menus(Camera& camera) {
    Game game(camera.veteran(240'000, [](SaveData& sd) {
        Battle::gatherItems(sd, BattleMode::MAO);
        keepHero(sd, CharacterData::BRAVE2, "Mina", 61'000).braveImgStep = 2;
        sd.gold = 8'400;
        sd.home_orb = {4, 2, 1, 3, 0, 10, 1};
        sd.kill_mao = sd.ango[SaveData::PassCode::MAO] = sd.ango[SaveData::PassCode::TOWER] = true;
        sd.kill_mao_num = 1;
    }));
    HomePlayer player(game);
    player.dismissMessages();
    camera.shoot(game.press("buttonMenu"));
    game.press("tapEnd");
    player.dismissMessages();
    // Each page is shot before the press that turns it, and the loop ends when the button is no
    // longer offered.
    for (game.press("button_braveParaShow"); game.offers("button_pageNext"); game.press("button_pageNext")) {
        camera.shoot(game);
    }
    player.open(GameScene::SHOP);
    camera.shoot(game.press("button_item:1"));
    // The same item is pressed again, with a picture after each press, before the purchase below.
    camera.shoot(game.press("button_item:1"));
    game.press("button_buy").press("button_leave");
    player.open(GameScene::BOX);
    camera.shoot(game);
    camera.shoot(game.press("button_set:1"));
    // Gets out of the box without looking for its way out.
    game.restart();
    player.open(GameScene::NEW);
    camera.shoot(game);
    game.press("button_end");
    player.open(GameScene::CONFIG);
    camera.shoot(game);
    camera.shoot(game.press("button_help"));
}

void help(Camera& camera) {
    Game game(camera.veteran(1));
    HomePlayer(game).dismissMessages();
    for (const Help::PageSet& set : Help::pageSets()) {
        game.data().showHelp(set.id);
        // Counts down so that the last page is closed rather than turned: three pages take next,
        // next, end. The press must follow the picture, or the page would be gone.
        for (std::size_t left = set.pages().size(); left > 0; --left) {
            camera.shoot(game);
            game.press(left > 1 ? "button_next" : "button_end");
        }
    }
}

void stories(Camera& camera) {
    constexpr Vec2 TEXT_WINDOW{320, 820};
    Game game(camera.veteran(1, [](SaveData& sd) { sd.unlock_story.fill(true); }));
    const Story::Select::Lib titles;
    for (const int id : titles.ids()) {
        HomePlayer(game).open(GameScene::STORY);
        // The list of titles looks the same on each pass, so it is shot only once.
        if (id == titles.ids().front()) camera.shoot(game);
        game.press(fmt::format("button_tap:{}", id));
        // Taps through the text until a first choice comes up, or twelve times at most. The
        // picture then shows that choice, or however far the text has got.
        for (int tap = 0; tap < 12 && !game.offers("button_select:0"); ++tap) game.seconds(1).tap(TEXT_WINDOW);
        camera.shoot(game);
        // Leaves the story where it stands, so that none has to be played to its end before the
        // next is opened.
        game.restart();
    }
}

void battles(Camera& camera) {
    for (const auto mode : {BattleMode::MAO, BattleMode::DAIMAO, BattleMode::VELMO}) {
        // Half as much again as the suited level: 10,000 would become 15,000. The hero should win,
        // since the last two pictures depend on the battle getting that far.
        Game game(camera.veteran(Battle::suitedLevel(mode) * 3 / 2, [&](SaveData& sd) {
            Battle::gatherItems(sd, mode);
            if (mode != BattleMode::MAO) Battle::addVeteran(sd, 220'000);
        }));
        HomePlayer(game).dismissMessages();
        Battle::openBattle(game, mode);
        // Set before the player is made, so that the hesitation and the hook cover the whole
        // battle.
        camera.follow(game, 3);
        Battle::BattlePlayer player(game);
        const auto reaches = [&](Battle::Scene scene) {
            // False when play stops without getting to the scene; its picture is then left out and
            // the tour goes on.
            return player.playUntil([&] { return player.battle()->scene() == scene; });
        };
        if (reaches(Battle::Scene::DISAPPEAR)) camera.shoot(game, 2.5f);
        if (reaches(Battle::Scene::WIN)) camera.shoot(game, 1);
    }
}

/// A visit from a floor, by a hero who is a match for it.
template <class Player>
void miniGame(Camera& camera, GameScene screen, int SaveData::*floor, int level) {
    // The pointer to a member picks which mini-game's floor is set, so that one template serves
    // all three.
    Game game(camera.veteran(GameData::makeMiniGameDefaultLv(level) * 2, [&](SaveData& sd) { sd.*floor = level; }));
    HomePlayer(game).open(screen);
    // Only after the screen has opened, or the walk from home would use up pictures.
    camera.follow(game, 4);
    Player(game).play({.floors = 3});
}

void miniGames(Camera& camera) {
    miniGame<TowerPlayer>(camera, GameScene::MINIBATTLE, &SaveData::minib_f, 9);
    miniGame<CavePlayer>(camera, GameScene::MINIDUNGEON, &SaveData::minid_f, 1);
    miniGame<PubPlayer>(camera, GameScene::MINICARD, &SaveData::minic_f, 9);
}

void caveThemes(Camera& camera) {
    Game game(camera.veteran(GameData::makeMiniGameDefaultLv(MINIGAME_FLOORS) * 4));
    // The first stretch is 5 floors and the later ones 10. From floor 1, the pictures would come
    // at 6, 16, 26 and so on to 96, where the loop ends.
    for (int floors = 5; game.data().sd.minid_f < 95; floors = 10) {
        HomePlayer(game).open(GameScene::MINIDUNGEON);
        CavePlayer player(game);
        // The goal is worked out once, when the lambda is made. Computed inside it, the goal would
        // move along with the floor and never be reached.
        player.playUntil([&, goal = game.data().sd.minid_f + floors] { return game.data().sd.minid_f >= goal; });
        camera.shoot(game);
        game.restart();
    }
}

int writeGallery(const std::string& folder, const std::string& only) {
    const std::pair<std::string, void (*)(Camera&)> chapters[]{
        {"first", firstMinutes}, {"home", home},      {"special", specialTimes}, {"menus", menus},     {"help", help},
        {"story", stories},      {"battle", battles}, {"minigame", miniGames},   {"cave", caveThemes},
    };
    std::filesystem::create_directories(folder);
    int blemishes = 0;
    for (const auto& [name, tour] : chapters) {
        if (!only.empty() && name != only) continue;
        for (const bool english : {false, true}) {
            // A new camera for each language and chapter, so numbering starts again each time:
            // out/ja_home_01.png, out/en_home_01.png.
            Camera camera(fmt::format("{}/{}_{}", folder, english ? "en" : "ja", name), english);
            tour(camera);
            blemishes += camera.blemishes;
        }
    }
    // Blemishes do not stop the tour: every picture is written first, and only the exit status
    // tells.
    return blemishes == 0 ? 0 : 1;
}

}  // namespace
}  // namespace quib

int main(int argc, char** argv) {
    try {
        // A leading dash is refused, so that a mistyped option does not become a folder. The count
        // is checked first, because argv[1] may be null.
        if (argc < 2 || argc > 3 || argv[1][0] == '-') quib::fail("usage: quib-gallery FOLDER [CHAPTER]");
        return quib::writeGallery(argv[1], argc > 2 ? argv[2] : "");
    } catch (const std::exception& error) {
        quib::writeLog(error.what());
        return 1;
    }
}
