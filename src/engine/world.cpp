/*
 * Runs the one live world, which the constructor publishes for `world()`. A frame first turns
 * queued events into input state and into calls to the router and the focused field, and then lets
 * the scheduler run the components. Drawing walks the visible scene and finishes with the overlay,
 * whose steps were queued during the frame.
 */
#include "engine/world.h"

#include "engine/error.h"
#include "engine/per_world.h"
#include "engine/text_input.h"
#include "engine/visit.h"

namespace quib {
namespace {

World* running = nullptr;

}  // namespace

World& world() {
    if (!running) fail("no world is running");
    return *running;
}

World::World(Services services) : Services(std::move(services)), resources(folders.assets) {
    // The members are built before this body runs, so their constructors cannot reach this world
    // through `world()`.
    if (running) fail("a world is already running");
    running = this;
    resetPerWorldValues();
}

World::~World() {
    // Components may still use the world as they go.
    scheduler_.reset();
    running = nullptr;
}

Node& World::find(std::string_view name) {
    Node* found = root().findDescendant(name);
    if (!found) fail("the scene has no '{}'", name);
    return *found;
}

Node& World::instantiate(const std::string& path, Node& parent) {
    // Passes on the text after the last slash: "Prefabs/Fade" gives "Fade". Without a slash, `npos
    // + 1` wraps to 0 and the whole path is used.
    return parent.instantiate(resources.prefab(path), path.substr(path.rfind('/') + 1));
}

void World::loadScene(const std::string& path) {
    const Prefab scene = resources.prefab(path);
    // Checked before any node is destroyed, so a missing template fails while the present scene is
    // still intact.
    if (!scene) fail("the scene {} is missing", path);
    for (const auto& node : root().children()) {
        if (!node->survivesSceneLoad) node->destroy();
    }
    scene(root());
}

void World::runFrame(float dt) {
    // Cleared here and not in `draw`, so that what the updates queue is still there when the
    // drawing follows.
    overlay.clear();
    http.poll();
    takeEvents();
    scheduler_->runFrame(dt);
}

// With press, release, press, release in the queue, one call handles the first two and leaves the
// others for the next frame. Without a release, the queue is drained. The pressed and released
// flags last one frame, while `pointerDown` and `keysHeld` persist until the opposite event.
void World::takeEvents() {
    input.pointerPressed = input.pointerReleased = false;
    input.keysPressed.reset();
    // One click a frame, so that the screens get to act on a tap before the next one lands.
    while (!events_.empty() && !input.pointerReleased) {
        const InputEvent event = std::move(events_.front());
        events_.pop_front();
        take(event);
    }
}

void World::take(const InputEvent& event) {
    using enum InputEvent::Kind;
    // Other kinds leave the pointer alone, so a wheel event scrolls at the last known position.
    if (event.kind == PRESS || event.kind == MOVE || event.kind == RELEASE) {
        input.pointerPixel = event.pixel;
        input.pointer = viewport.toCanvas()(event.pixel);
    }
    const auto key = static_cast<std::size_t>(event.key);
    // A focused field that is not running gets no typing, though the key state is still kept.
    TextInput* field = focus && focus->isRunning() ? focus.get() : nullptr;

    switch (event.kind) {
        case PRESS:
            input.pointerDown = input.pointerPressed = true;
            router_.press(root(), input.pointer);
            break;
        case MOVE: router_.move(input.pointer); break;
        case RELEASE:
            input.pointerDown = false;
            input.pointerReleased = true;
            router_.release(root(), input.pointer);
            break;
        case WHEEL: router_.scroll(root(), input.pointer, event.wheel); break;
        case KEY_DOWN:
            input.keysHeld[key] = input.keysPressed[key] = true;
            if (field) field->press(event.key);
            break;
        case KEY_UP: input.keysHeld[key] = false; break;
        case TEXT:
            if (field) field->type(event.text);
            break;
        case COMPOSITION:
            if (field) field->compose(event.text);
            break;
    }
}

void World::draw(Painter& painter) {
    const DrawState whole;
    Rect clip = whole.clip;
    painter.clip(clip);
    visitVisible(root(), whole, [&](const Node& node, const DrawState& state) {
        // `clip` mirrors what the painter was last told, so neighbours with the same clip cost no
        // extra call.
        if (state.clip != clip) painter.clip(clip = state.clip);
        for (const auto& component : node.components()) {
            if (component->enabled) component->draw(painter, state);
        }
    });
    // Without this, the overlay would be cut off by the clip of the last node visited.
    painter.clip(whole.clip);
    for (const auto& step : overlay) step(painter);
}

void World::pause() {
    scheduler_->notify(&Component::onPause);
}

void World::resume() {
    scheduler_->notify(&Component::onResume);
}

void World::quit() {
    // Set before the notice, so that components already see `isQuitting()` in their quit handlers.
    quitting_ = true;
    scheduler_->notify(&Component::onQuit);
}

}  // namespace quib
