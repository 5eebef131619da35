#pragma once

#include <optional>
#include <string>

#include "engine/text_input.h"
#include "foundation/effects/move_effects.h"
#include "state/game_data.h"

namespace quib {

/// The panel that asks a new player for a name. `SimpleRanking` shows it, polls it and closes it.
class SimpleRankingNameInputWindow : public Component {
public:
    using Component::Component;

    Ref<TextInput> text_input;
    /// The line under the field, which says why a name did not go through.
    Ref<Text> text_status;
    Ref<GOEffectShake> ef_shake;
    Ref<Button> button;

    void start() override { gd = GameData::find(); }

    /// The OK button, and the Enter key.
    void button_ok();
    /// The typed text, once for each OK.
    std::optional<std::string> getName();
    void shake();
    /// Shakes, and says why.
    void refuse(const Phrase& reason);
    void buttonEnable();
    void buttonDisable();
    void close();

private:
    Ref<GameData> gd;
    bool buttonOK = false;
};

}  // namespace quib
