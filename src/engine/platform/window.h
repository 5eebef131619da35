#pragma once

#include <memory>
#include <string>

namespace quib {

class Font;
class Mixer;
class World;

/// The game's window and its frame loop.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const char* title);
    ~Window();

    /// Runs the world until the window is closed, a signal arrives or the game asks to quit, and gives the quit notice.
    void run(World& world, Font& font, Mixer& mixer);

private:
    class Loop;
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

/// A message box of the desktop's own, for when the game's window is gone. Does nothing where there is no display.
void showDesktopMessage(const std::string& text, bool error = false);
/// Tells the player in such a box, as well as on standard error, why the game has to stop.
void showFatalError(const std::string& reason);

}  // namespace quib
