/*
 * Puts the whole game on top of Driver by wrapping the setup's boot hook, layer by layer. Each
 * layer runs the hook it was given before its own step, and Game adds the outermost one. A record
 * from savedWith is therefore in place before the first scene loads. Once running, the helpers
 * watch the shared GameMainRequests::scene and run frames until it changes.
 */
#include "support/game.h"

#include "app/templates.h"
#include "engine/error.h"
#include "state/json.h"

namespace quib {
namespace {

DriverSetup bootingTheGame(DriverSetup setup) {
    setup.boot = [prepare = std::move(setup.boot)](World& world) {
        if (prepare) prepare(world);
        world.loadScene(FIRST_SCENE);
    };
    return setup;
}

void storeRecord(const std::function<void(SaveData&)>& edit) {
    // A scheduler of its own lets GameData exist just long enough to save, apart from the world
    // that is being started.
    Scheduler backstage;
    auto& gd = backstage.root().addChild("GameData").add<GameData>();
    SaveData& sd = gd.sd;
    sd.rankData.userName = "Tester";
    sd.rankData.userID = "tester";
    sd.firstHelp = sd.lastBattle_firstHelp = sd.minib_firstHelp = sd.minid_firstHelp = sd.minic_firstHelp = true;
    for (int page = 0; page < 5; ++page) sd.specialTime_firstHelp[page] = true;
    // Comes after the defaults, so a test can override the name or a help flag.
    if (edit) edit(sd);
    gd.save();
}

}  // namespace

Game::Game(DriverSetup setup) : Driver(bootingTheGame(std::move(setup))) {}

// Reads the stored text back instead of the live data, so changes that have not been saved do not
// show.
SaveData Game::saved() {
    auto record = Json::JsonMapper::ToObject<SaveData>(MyWork::trimSuper(data().getSaveDataStr()));
    if (!record) fail("the stored record cannot be read");
    return std::move(*record);
}

const char* Game::sceneName() const {
    // Indexed by the value of GameScene, so the order must follow the enum: value 4 gives "MENU".
    // A value past the end throws.
    constexpr std::array NAMES{"NONE",     "NAME",    "HELP", "LEVELUP", "MENU", "BATTLE", "MINIBATTLE", "MINIDUNGEON",
                               "MINICARD", "RANKING", "SHOP", "NEW",     "BOX",  "CONFIG", "STORY",      "SPECIALTIME"};
    return NAMES.at(static_cast<std::size_t>(scene()));
}

Game& Game::untilScene(GameScene wanted, float limit_seconds) {
    until([&] { return scene() == wanted; }, limit_seconds);
    return *this;
}

Game& Game::open(GameScene wanted) {
    // The request is made from LEVELUP, so a call from another screen first waits for the game to
    // get there.
    untilScene(GameScene::LEVELUP);
    GameMainRequests::changeScene(wanted);
    untilScene(wanted).seconds(0.3f);
    return *this;
}

DriverSetup savedWith(std::function<void(SaveData&)> edit, DriverSetup setup) {
    setup.boot = [edit = std::move(edit), prepare = std::move(setup.boot)](World& world) {
        if (prepare) prepare(world);
        // boot runs at every start. Without this test a restart would overwrite what the game had
        // saved.
        if (!MyWork::isSaveData(GameData::savePath)) storeRecord(edit);
    };
    return setup;
}

void setLevel(SaveData& sd, int level) {
    using enum CharacterData::Para;
    BraveData& hero = *sd.brave.at(sd.braveActiveIndex);
    hero.lv = level;
    hero.cData->setPara(LV, level);
    // The maxima must be worked out from the new level before health and SP are filled from them,
    // or the hero would get the old ones.
    hero.cData->enableLvToPara();
    hero.cData->setPara(HP, hero.cData->getPara(HPMAX));
    hero.cData->setPara(SP, hero.cData->getPara(SPMAX));
}

void unlockEverything(SaveData& sd) {
    for (int function = 0; function <= static_cast<int>(SaveData::UnlockFunction::ABILITYLEARN_PENGUIN); ++function) {
        sd.unlock_function[function] = sd.unlock_function_new[function] = true;
    }
    sd.unlock_story.fill(true);
}

}  // namespace quib
