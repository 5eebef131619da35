#pragma once

#include <string_view>

#include "engine/node.h"

namespace quib {

/// Makes its node's rectangle something that other trigger areas can touch.
class TriggerArea : public Component {
public:
    using Component::Component;

    /// True while it overlaps the running trigger area of another node with that tag.
    bool touches(std::string_view tag) const;
};

}  // namespace quib
