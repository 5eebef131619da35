#pragma once

#include "menus/abilities.h"

namespace quib::BraveNew {

/// One hero type on offer, with its abilities. Only the unlocked look has the button that starts it.
class BraveNewCard : public Component {
public:
    BraveNewCard(Node& node, CharacterData::BraveID type) : Component(node), braveID(type) {}

    const CharacterData::BraveID braveID;
    Ref<Node> ob_normal;
    Ref<Node> ob_lock;
    Ref<Text> text_ability;
    Ref<Text> text_ability_lock;

    /// The demon-lord kills that unlock it: none for the first type, and one more for each after it.
    int killsNeeded() const { return braveID - CharacterData::BRAVE; }

    void setAbilityText() {
        text_ability->setText(abilityLines(GameData::find(), braveID));
        text_ability_lock->setText(text_ability->text());
    }
    void setUnlock() { setLocked(false); }
    void setLock() { setLocked(true); }

    void start() override { setAbilityText(); }

private:
    void setLocked(bool locked) {
        ob_normal->setActive(!locked);
        ob_lock->setActive(locked);
    }
};

}  // namespace quib::BraveNew
