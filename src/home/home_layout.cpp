#include "home/home_layout.h"

#include "foundation/ui_canvas.h"
#include "home/game_main.h"

namespace quib {

void buildHome(Node& root) {
    auto& main = root.addChild("GameCtr").add<GameMain>();
    Node& canvas = root.addChild("CanvasHome");
    canvas.add<UICanvasSetCamera>();
    main.mainCanvas = canvas;
}

}  // namespace quib
