#pragma once

#include <memory>
#include <string>

#include "engine/pointer_target.h"
#include "state/game_data.h"

namespace quib::BraveBox {

/// One slot of the hero box. It looks empty until `init` puts a hero in it.
class SetCtr : public Component {
public:
    using Component::Component;

    Ref<Node> ob_normal;
    Ref<Node> ob_none;
    Ref<Node> ob_active;
    Ref<Image> img_chara;
    Ref<Text> text_lv;
    Ref<Text> text_name;
    /// The slot's place in the box, in both looks.
    Ref<Text> number;
    Ref<Button> button_select;

    /// A tap on the slot will call `method` with `braveindex`.
    void init(int braveindex, MyWork::ClickMethodInt method);
    bool isChangeName() const { return bd && bd->cData->nameMemo != text_name->text(); }
    /// Shows the hero's name again, if it has changed.
    void setName();

private:
    std::shared_ptr<const BraveData> bd;
};

}  // namespace quib::BraveBox
