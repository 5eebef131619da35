#include "app/first_scene.h"

namespace quib {

void buildFirstScene(Node& root) {
    root.addChild("CanvasHome");
}

}  // namespace quib
