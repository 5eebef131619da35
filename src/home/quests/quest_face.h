#pragma once

#include "engine/text.h"
#include "foundation/effects/interval.h"
#include "home/quests/quest.h"

namespace quib {

/// What is printed on a quest card: its colour, title, rewards and odds.
class QuestFace : public Component {
public:
    enum class PowerMode { SMALL, BIG };

    static constexpr float TITLE_WIDTH = 148;

    using Component::Component;

    Ref<Image> img_window;
    /// The badge of a dangerous quest or a great boss.
    Ref<Image> img_icon;
    Ref<Text> text_title;
    /// The reward markers. Each is pivoted at its left, and as wide as its icon.
    Ref<Node> ob_sindo;
    Ref<Node> ob_lv;
    Ref<Node> ob_item;
    /// Takes their place on a boss card that pays nothing.
    Ref<Node> ob_battle;
    Ref<Text> text_sindo;
    Ref<Text> text_lv;
    Ref<Text> text_success;
    Ref<Text> text_danger;
    /// A ring of the aura, and the node behind the card that the rings go under.
    Prefab powerBaseOb;
    Ref<Node> powerLayer;
    /// Whether the quest is shown as a boss's.
    bool boss = false;

    void makeWindow(const Quest& quest, const QuestDataLib& lib_q);
    void showOdds(const Quest& quest);
    /// Switches the aura on.
    void setPower(PowerMode mode, Color color);

    void update(float dt) override;

private:
    void showTitle();
    void showKind(const Quest& quest, const QuestDataLib& lib_q);
    void showRewards(const Quest& quest);
    void powerTask(float dt);

    /// In both languages, since a card outlasts a visit to the settings.
    Phrase title_;
    /// In half-width units.
    int japanese_width_ = 0;
    bool english_ = false;
    bool powerTask_on = false;
    PowerMode powerTask_mode = PowerMode::SMALL;
    Color powerTask_color;
    Interval powerTask_time;
};

/// A text cut every `length` characters, with a line end after each piece.
std::string cutIntoLines(const std::string& text, int length);

}  // namespace quib
