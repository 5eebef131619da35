#pragma once

#include <string>
#include <vector>

#include "engine/image.h"
#include "foundation/effects/interval.h"

// Effects that flip through pictures on their node's image.

namespace quib {

/// Shows a list of pictures in turn, at the size that the node has.
class GOEffectTexAnime : public Component {
public:
    using Component::Component;

    std::vector<Sprite> tex;
    /// Seconds for each.
    float frameTime = 0.15f;

    void start() override;
    void update(float dt) override;

private:
    Ref<Image> image_;
    Interval interval_;
    std::size_t index_ = 0;
};

/// Plays a sprite sheet in a loop, at its native size.
class UIImageEffectAnime : public Component {
public:
    using Component::Component;

    std::string spriteName = "img/BadState_Poison";
    /// Seconds for each sprite.
    float frameTime = 0.2f;

    /// Shows the first sprite of another sheet at once.
    void init(const std::string& sheet_path);

    void start() override;
    void update(float dt) override;

private:
    /// Null until `init` has run.
    Ref<Image> image_;
    std::vector<Sprite> sprites_;
    Interval interval_;
    std::size_t index_ = 0;
};

}  // namespace quib
