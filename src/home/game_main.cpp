#include "home/game_main.h"

#include "engine/world.h"

namespace quib {
namespace {

constexpr float MINIGAME_SCALE = 1.3f;

}  // namespace

void GameMain::start() {
    gd = GameData::find();
    changeScene(Scene::NAME);
}

void GameMain::update(float /*dt*/) {
    sceneTask(scene);
    if (nextScene != scene) sceneInit(scene = nextScene);
}

void GameMain::sceneInit(Scene entered) {
    switch (entered) {
        case Scene::NAME: return changeScene(Scene::HELP);
        case Scene::HELP: return changeScene(Scene::LEVELUP);
        case Scene::BATTLE: screen_ = world().instantiate("Prefabs/Battle", world().root()); return;
        case Scene::MINIBATTLE: return openScreen("Prefabs/MiniBattle", MINIGAME_SCALE);
        case Scene::MINIDUNGEON: return openScreen("Prefabs/MiniDungeon", MINIGAME_SCALE);
        case Scene::MINICARD: return openScreen("Prefabs/MiniCard", MINIGAME_SCALE);
        case Scene::RANKING: return openScreen("Prefabs/Ranking");
        case Scene::SHOP: return openScreen("Prefabs/Shop");
        case Scene::NEW: return openScreen("Prefabs/NewBraveSelect");
        case Scene::BOX: return openScreen("Prefabs/BraveBox");
        case Scene::CONFIG: return openScreen("Prefabs/Config");
        case Scene::STORY: gd->storyNew = false; return openScreen("Prefabs/StorySelect");
        default: return;
    }
}

void GameMain::sceneTask(Scene current) {
    switch (current) {
        case Scene::NONE:
        case Scene::NAME:
        case Scene::HELP:
        case Scene::LEVELUP:
        case Scene::MENU:
        case Scene::SPECIALTIME: return;
        default:
            if (!screen_) changeScene(Scene::LEVELUP);
    }
}

void GameMain::openScreen(const std::string& path, float scale) {
    screen_ = world().instantiate(path, *mainCanvas);
    screen_->setScale(scale);
}

}  // namespace quib
