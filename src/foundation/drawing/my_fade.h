#pragma once

#include <string>

#include "engine/node.h"
#include "engine/per_world.h"
#include "engine/sprite.h"

namespace quib {

/// Fades to black, loads another scene, and fades back in.
class MyFade : public Component {
public:
    using Component::Component;

    /// Frames of the whole fade, there and back.
    int fadeFrame = 30;
    /// Shown while the next scene loads.
    Sprite nowloading;

    /// The scene is named by its template's resource path.
    static void start(const std::string& scene);
    static bool isActive() { return active; }

    void start() override;
    void update(float dt) override;

private:
    void finishHalf();

    static inline std::string& nextScene = perWorld(std::string());
    static inline bool& active = perWorld(false);

    /// Counts down the frames before the fade begins.
    int count = 10;
    bool darkening_ = true;
    float alpha = 0;
    float alphaSpeed = 0;
    /// Frames in the present half.
    int frameC = 0;
};

/// The template "Prefabs/Fade".
void buildFade(Node& root);

}  // namespace quib
