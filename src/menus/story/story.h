#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menus/story/face.h"
#include "menus/story/script.h"
#include "menus/story/text_window.h"

namespace quib::Story {

/// Plays a script, one command a frame, and destroys itself at the end. docs/tables.md lists the commands.
class Story : public Component {
public:
    enum class Scene { NONE, IN, SCRIPT, WAIT, OUT, END };

    /// Messages need no tap. It stays as it is from one story to the next.
    static inline bool& skip = perWorld(false);

    using Component::Component;

    Ref<TextWindow> textw;
    Prefab face_base;
    /// Where the portraits stand.
    Ref<Node> ob_stage;
    /// Lit while `skip` is on.
    Ref<Node> ob_skipOn;
    /// Puts up the scenery of a story, and dresses the cast for it.
    std::function<void(int story_id)> dress;

    void init(int storyid);
    void button_skip();
    void sceneChange(Scene next) { machine.change(next); }
    static bool isCommand(std::string_view name) { return findCommand(name) != nullptr; }

    /// Makes a portrait with the picture `id`, which the script will call `ctrID`.
    void makeFace(const std::string& id, const std::string& ctrID, Face::Pos startPos);
    /// The first portrait of that name, or null.
    Face* getFace(const std::string& id) const;
    /// These three do nothing for an unknown portrait. The first two have the script wait for a known one.
    void moveFace(const std::string& id, Face::Pos position, Face::Speed speed);
    void balloonFace(const std::string& id, const std::string& balloon);
    void jumpFace(const std::string& id);

    void start() override;
    void update(float dt) override;

private:
    using Command = void (*)(Story&, const CommandData&);

    static Command findCommand(std::string_view name);
    void sceneLoop(Scene scene);
    void scriptLoop();
    void waitLoop();
    void waitUntil(std::function<bool()> over);

    void say(const CommandData& command);
    void enter(const CommandData& command);
    void offerChoices(const CommandData& command);

    Ref<GameData> gd;
    Script script;
    SceneMachine<Scene> machine;
    std::vector<Ref<Face>> list_f;
    /// Asked every frame of `WAIT`.
    std::function<bool()> wait_over_;
};

}  // namespace quib::Story
