#pragma once

#include <array>

#include "menus/new_hero/brave_new_card.h"

namespace quib::BraveNew {

/// Starts a new run with a level-1 hero of a chosen type. The old hero stays in the box.
class BraveNewCtr : public Component {
public:
    explicit BraveNewCtr(Node& node) : Component(node), gd(GameData::find()) {}

    std::array<Ref<BraveNewCard>, SaveData::Length::BRAVE_TYPES> cards;

    /// Locks and unlocks the cards.
    void init();
    void checkInfo();
    void end() { node().destroy(); }

    /// `braveid` is the type counted from 1.
    void button_ok(int braveid);
    void button_end();

    void start() override { init(); }
    void update(float /*dt*/) override { checkInfo(); }

private:
    void startRun(CharacterData::BraveID type);

    Ref<GameData> gd;
    /// The question that waits for an answer, and the type that it is about.
    Ref<InfoWindow> info;
    int selectbrave = -1;
};

}  // namespace quib::BraveNew
