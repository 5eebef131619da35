#pragma once

#include "foundation/effects/scale_effects.h"
#include "foundation/scene_machine.h"
#include "home/menu_icon_ctr.h"
#include "state/requests.h"

namespace quib {

/// The main menu. Its node is hidden while it is closed.
class MenuBarCtr : public Component, public MenuBarRequests {
public:
    enum class Scene { NONE, IN, WAIT, OUT };

    explicit MenuBarCtr(Node& node) : Component(node), gd(GameData::find()) {}

    /// The panel, which opens and closes like an eye.
    Ref<Node> ob_menu;
    std::vector<Ref<MenuIconCtr>> icons;

    /// `on_close` runs when the player closes the menu without choosing anything.
    void on(std::function<void()> on_close);
    void off();
    void changeScene(Scene wanted) { machine_.change(wanted); }
    /// Open, and taking taps.
    bool isWaiting() const { return machine_.is(Scene::WAIT); }

    void tapEnd();
    void buttonTower();
    void buttonCave();
    void buttonPub();
    void buttonShop();
    void buttonRanking();
    void buttonNewBrave();
    void buttonBraveBox();
    void buttonConfig();

    void update(float dt) override;

private:
    using Type = MenuIconCtr::Type;

    void sceneTask(Scene current);
    void sceneInit(Scene entered);
    void choose(Type type, GameScene screen, const Phrase& explanation);
    bool admits(Type type);
    void tapButtonFirst(Type type);

    Ref<GameData> gd;
    SceneMachine<Scene> machine_;
    std::function<void()> returnHome;
    /// The opening or the closing, while it lasts.
    Ref<ScaleTransition> transition_;
};

}  // namespace quib
