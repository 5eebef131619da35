#pragma once

#include <array>

#include "foundation/effects/move_effects.h"
#include "home/frame_skip.h"
#include "state/game_data.h"
#include "state/requests.h"

// The displays along the top of the home screen.

namespace quib {

/// The road to the demon lord's castle: a bar that the hero's face walks along, a unit at a time.
class MaoBarCtr : public Component, public MaoBarRequests {
public:
    static constexpr float WIDTH = 555;

    using Component::Component;

    Ref<Image> gauge;
    /// Rides on the bar's end, carrying the icon.
    Ref<Node> rider;
    Ref<Image> icon;
    Ref<GOEffectShake> icon_shake;
    std::array<Sprite, SaveData::Length::BRAVE_TYPES> sprites_brave;
    Ref<Text> text_sindo;
    /// The speech balloon for the end of the road.
    Ref<Node> ob_hukidashi;

    void start() override { showSindo(sindo_gauge); }
    void update(float dt) override;

private:
    void upGauge();
    void showSindo(int progress);

    FrameSkip upGauge_skip{10};
};

/// The gold as a rolling number, on its node's text.
class GoldCtr : public Component {
public:
    explicit GoldCtr(Node& node) : Component(node), text(node.get<Text>()), gd(GameData::find()) {}

    void update(float dt) override;

private:
    Ref<Text> text;
    Ref<GameData> gd;
    /// The gold shown.
    int gold = -1;
    FrameSkip skip{5};
};

/// The held quests against the board's capacity, on its node's text.
class QuestNumBar : public Component {
public:
    explicit QuestNumBar(Node& node) : Component(node), text(node.get<Text>()), gd(GameData::find()) {}

    void upNum();

    void start() override { show(); }
    void update(float /*dt*/) override { upNum(); }

private:
    void show();

    Ref<Text> text;
    Ref<GameData> gd;
    FrameSkip upNum_skip{50};
};

}  // namespace quib
