#pragma once

#include "engine/text.h"
#include "foundation/my_work.h"

namespace quib {

/// The titled notice window: it pops in, and on OK calls an action and shrinks away.
class MyWindowCtr : public Component {
public:
    using Component::Component;

    Ref<Node> window;
    Ref<Text> text_title;
    Ref<Text> text_coment;
    Ref<Node> text_baseImage;
    MyWork::ClickMethod clickmethod;

    void init(const std::string& title, const std::string& coment, const std::string& title_en,
              const std::string& coment_en, bool english, MyWork::ClickMethod method);
    void okClick();

    void start() override;
    void update(float dt) override;

private:
    bool closing_ = false;
};

}  // namespace quib
