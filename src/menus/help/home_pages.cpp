#include "menus/help/illustration.h"
#include "menus/help/page_sets.h"

namespace quib::Help {

Pages firstStepsPages() {
    return {
        {{"勇者をタップ！", "Tap your brave!"},
         {"ようこそ！ "
          "魔王をたおせるのは、この勇者だけ。ただし、まだレベル1です。\nでも大丈夫。タップするたびにレベルが上がります"
          "。どんどんつついてあげましょう！",
          "Welcome! Only this brave can beat the demon lord. Sadly, he is level 1.\nLuckily, he gains a level every "
          "time you tap him. Go on, he likes it!"},
         [](Node& stage) {
             scenery(stage, "img/home/map/00_meadow");
             figure(stage, "Sprites/brave1_1", {0, 0}, 300);
             note(stage, "+1", {-150, 90}, 50);
             note(stage, "+1", {140, 110}, 42);
             finger(stage, {44, -40});
         }},
    };
}

}  // namespace quib::Help
