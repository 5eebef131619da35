#pragma once

namespace quib {

/// The state of a screen. A change is only asked for; it happens in the next `step`, after the old scene's task.
template <class Scene>
struct SceneMachine {
    Scene scene{};
    Scene nextScene{};

    void change(Scene wanted) { nextScene = wanted; }
    /// In that scene, and not about to leave it. Handlers test this, so that a second tap never acts twice.
    bool is(Scene asked) const { return scene == asked && nextScene == asked; }

    /// One frame: `task(scene)`, and then `init(scene)` for a scene that has been asked for.
    template <class Task, class Init>
    void step(const Task& task, const Init& init) {
        task(scene);
        enterAsked(init);
    }

    /// The second half of `step`, for a change that cannot wait.
    template <class Init>
    void enterAsked(const Init& init) {
        if (nextScene != scene) init(scene = nextScene);
    }
};

}  // namespace quib
