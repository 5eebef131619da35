#pragma once

#include "state/game_data.h"
#include "state/requests.h"

namespace quib {

/// The scene driver: it opens each screen from its template and returns home when that screen has destroyed itself.
class GameMain : public Component, public GameMainRequests {
public:
    using Component::Component;

    Ref<Node> mainCanvas;

    void start() override;
    void update(float dt) override;
    void onPause() override { gd->save(); }
    void onQuit() override { gd->save(); }

private:
    void sceneTask(Scene current);
    void sceneInit(Scene entered);
    void openScreen(const std::string& path, float scale = 1);

    Ref<GameData> gd;
    /// The screen that the present scene is waiting on.
    Ref<Node> screen_;
};

}  // namespace quib
