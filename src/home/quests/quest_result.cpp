/*
 * Words a reward popup in both languages, then lets it appear, rise and fade. The reward-specific
 * calls compose a phrase and hand it to `init`, which sets the text and fits text and plate to it.
 * From then on `update` drives the scenes through the machine, IN, then MOVE, then OUT, after
 * which the popup destroys its own node.
 */
#include "home/quests/quest_result.h"

#include <fmt/core.h>

#include "foundation/my_work.h"
#include "home/quests/quest_face.h"

namespace quib {
namespace {

/// The room for a half-width character.
constexpr Vec2 CELL{9, 18};
constexpr Vec2 MARGIN{2, 2};
constexpr float move_time = 3;
constexpr float out_time = 0.5f;
constexpr float RISE_SPEED = 10;

}  // namespace

void QuestResult::initSindo(int progress) {
    init(Phrase{fmt::format("魔王城に{}\n近づいた！\n", progress),
                fmt::format("Approached {}\nto Devil Castle!\n", progress)});
}

void QuestResult::initLv(int levels) {
    init(Phrase{fmt::format("ﾚﾍﾞﾙが{}\n上がった！\n", levels), fmt::format("Get {} Lvs!\n", levels)});
}

void QuestResult::initItem(const std::string& name) {
    init(Phrase{cutIntoLines(name + "を入手！", 5), cutIntoLines("Get " + name, 10)});
}

void QuestResult::init(const std::string& lines) {
    // The width is the longest line's and the height is the number of lines: 10 by 1 cells make a
    // text of 90 by 18 and a plate of 92 by 20.
    Vec2 cells;
    for (const std::string& line : MyWork::split2(lines, "\n")) {
        cells = {std::max(cells.x, static_cast<float>(MyWork::lengthB(line))), cells.y + 1};
    }
    text->setText(lines);
    text->node().size = cells * CELL;
    img->node().size = cells * CELL + MARGIN;
}

void QuestResult::update(float dt) {
    machine_.step([&](Scene current) { sceneTask(current, dt); }, [this](Scene entered) { sceneInit(entered); });
}

void QuestResult::sceneTask(Scene current, float dt) {
    if (current == Scene::IN && !in_ef) changeScene(Scene::MOVE);
    if (current != Scene::MOVE && current != Scene::OUT) return;
    wait_.tick(dt);
    node().position.y += RISE_SPEED * dt;
    if (current == Scene::OUT) img->color.a = 1 - wait_.progress();
    if (wait_.isEnd()) current == Scene::MOVE ? changeScene(Scene::OUT) : node().destroy();
}

void QuestResult::sceneInit(Scene entered) {
    if (entered == Scene::MOVE) node().add<GOEffectBigSmall>();
    // The two timed scenes together lift the popup by about 35 units, at 10 a second for 3.5
    // seconds.
    wait_.set(entered == Scene::MOVE ? move_time : out_time);
}

}  // namespace quib
