#pragma once

#include "engine/text.h"
#include "foundation/phrase.h"

namespace quib {

class GOEffectSmallLost;

/// What a message box needs of the component on the "GameData" node.
class ButtonSounds {
public:
    virtual void seOK() = 0;
    virtual void seCancel() = 0;

protected:
    ~ButtonSounds() = default;
};

/// A modal message box whose answer the caller polls.
class InfoWindow : public Component {
public:
    enum class Mode { NORMAL, OK };
    enum class OK { NONE, OK, CANCEL };

    InfoWindow(Node& node, Mode mode) : Component(node), mode(mode) {}

    Ref<Text> text_text;
    Ref<GOEffectSmallLost> ef_lost;
    /// The layout's way to fit the box around a new text.
    std::function<void()> fit;
    OK ok = OK::NONE;
    const Mode mode;

    /// A question with OK and Cancel. It stays until `getOK` has seen the answer.
    static InfoWindow& make(const Phrase& text, Node& parent = getWindowParent());
    /// A notice that closes on OK, so its maker may forget it.
    static InfoWindow& makeOK(const Phrase& text, Node& parent = getWindowParent());
    static InfoWindow& make(Mode mode, const Phrase& text, Node& parent);
    static Node& getWindowParent();

    /// The answer so far. Once there is one, the box closes.
    OK getOK();
    void setText(const Phrase& text);
    void button_ok();
    void button_cancel();
    void end();

private:
    bool isClosing() const;
};

}  // namespace quib
