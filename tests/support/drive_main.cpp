// quib-drive: the real game with no window. It reads one command a line and answers each with one line of JSON.

#include <csignal>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/error.h"
#include "engine/kept_file.h"
#include "support/game.h"

namespace quib {
namespace {

using Answer = nlohmann::ordered_json;

/// A command that cannot be carried out. Unlike an error of the game, it is answered and the run goes on.
struct BadCommand : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The words of a line after its command.
class Arguments {
public:
    // The words are parsed lazily: each call to number() takes the next one, so the order of the
    // calls is the order of the words on the line.
    explicit Arguments(const std::string& text) : words_(text) {}

    // The limit holds for both signs: number(1e6) takes -1000000 to 1000000. Where a sign matters,
    // the caller checks it.
    double number(double limit) {
        double value = 0;
        if (!(words_ >> value) || std::abs(value) > limit) throw BadCommand("a number is missing or out of range");
        return value;
    }
    // Values in braces are evaluated left to right, so x is read before y. The arguments of a
    // plain function call would give no such order.
    Vec2 point() { return {static_cast<float>(number(1e6)), static_cast<float>(number(1e6))}; }
    // Call it after the last argument and before the game is touched: "tap 10 20 30" is then
    // refused with no tap made.
    void end() {
        if (std::string extra; words_ >> extra) throw BadCommand("unexpected '" + extra + "'");
    }

private:
    std::istringstream words_;
};

Answer describe(Game& game) {
    const Look look = game.look();
    Answer buttons = Answer::array();
    for (const auto& [name, point] : look.buttons) {
        buttons.push_back({{"name", name}, {"x", std::lround(point.x)}, {"y", std::lround(point.y)}});
    }
    return {{"scene", game.sceneName()},
            {"texts", look.texts},
            {"buttons", buttons},
            {"overflow", look.overflow},
            {"missing", look.missing}};
}

// The name is the whole rest of the line and must match exactly, so "key left " with a trailing
// space is refused.
Key keyNamed(const std::string& name) {
    const std::map<std::string, Key> keys{{"left", Key::LEFT},  {"right", Key::RIGHT}, {"up", Key::UP},
                                          {"down", Key::DOWN},  {"back", Key::BACK},   {"enter", Key::ENTER},
                                          {"erase", Key::ERASE}};
    if (!keys.contains(name)) throw BadCommand("there is no key '" + name + "'");
    return keys.at(name);
}

// Commands with numbers read them through Arguments, while press, type, key and shot take the rest
// of the line as it stands, spaces included. A command that succeeds answers {}, except look,
// which answers with the screen.
Answer obey(Game& game, const std::string& command, const std::string& rest) {
    Arguments arguments(rest);
    if (command == "look") return describe(game);
    if (command == "frames") {
        const double count = arguments.number(1e9);
        arguments.end();
        // The limit of 1e9 keeps the count within an int, which ends at 2147483647. -1 and 2.5 are
        // refused, and 0 runs no frame.
        if (count < 0 || count != std::floor(count)) throw BadCommand("frames are counted in whole numbers");
        game.frames(static_cast<int>(count));
    } else if (command == "tap") {
        const Vec2 point = arguments.point();
        arguments.end();
        game.tap(point);
    } else if (command == "drag") {
        const Vec2 from = arguments.point();
        const Vec2 to = arguments.point();
        arguments.end();
        game.drag(from, to);
    } else if (command == "press") {
        // Asked first because press would run frames for up to ten seconds and then throw an error
        // that is no BadCommand, which ends the run.
        if (!game.offers(rest)) throw BadCommand("no tap can reach '" + rest + "'");
        game.press(rest);
    } else if (command == "type") {
        if (!game.world().focus) throw BadCommand("no text input has the focus");
        game.type(rest);
    } else if (command == "key") {
        game.key(keyNamed(rest));
    } else if (command == "away") {
        const double seconds = arguments.number(1e12);
        arguments.end();
        game.away(seconds);
    } else if (command == "shot") {
        try {
            game.shot(rest);
        } catch (const std::runtime_error& error) {
            // A picture that cannot be written becomes an answer, and the game plays on.
            throw BadCommand(error.what());
        }
    } else if (command == "quit") {
        // This only asks. The command is still answered, and then the loop in drive sees the
        // request and leaves.
        game.world().requestQuit();
    } else {
        throw BadCommand("there is no command '" + command + "'");
    }
    return Answer::object();
}

void say(const Answer& answer) {
    // Broken UTF-8 is replaced, since dump would otherwise throw. Line breaks inside texts are
    // escaped, so an answer stays on one line, and endl flushes it to a reader that waits on a
    // pipe.
    std::cout << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
}

void drive(const DriverSetup& setup) {
    Game game(setup);
    // The constructor has already run the first frame with the log captured in game.log. Those
    // lines go to standard error, which keeps standard output for answers alone.
    for (const std::string& line : game.log) std::cerr << "quib: " << line << '\n';
    redirectLog({});

    // The quit request is tested before the read, or the loop would wait for one more line after
    // "quit". The end of the input leaves the loop as well.
    for (std::string line; !game.world().isQuitRequested() && std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        const std::size_t space = line.find(' ');
        try {
            // "tap 10 20" splits into "tap" and "10 20". Without a space the whole line is the
            // command and the rest is empty.
            say(obey(game, line.substr(0, space), space == line.npos ? "" : line.substr(space + 1)));
        } catch (const BadCommand& error) {
            say({{"error", error.what()}});
        } catch (const std::exception& error) {
            // An error of the game is answered as the last line and then thrown on, so that main
            // logs it and returns 1. BadCommand must be caught first, as it is a std::exception
            // too.
            say({{"error", error.what()}});
            throw;
        }
        // The next line may be a long time coming.
        game.settle();
    }
    game.quit();
}

// Returns nothing when parseOptions does, and main then exits with 0. A bad value throws and ends
// in exit code 1.
std::optional<DriverSetup> parseSetup(int argc, char** argv) {
    std::string seed = "1";
    std::string lang = "en";
    std::string now = "2026-01-05 09:00:00";
    const auto options = parseOptions(argc, argv, "Quib with no window, driven from standard input.",
                                      {{"--seed", seed, "Seed of the random generator"},
                                       {"--lang", lang, "The device's language: ja or en"},
                                       {"--now", now, "Where the clock starts, as \"2026-01-05 09:00:00\""}});
    if (!options) return std::nullopt;

    DriverSetup setup{.options = *options};
    if (options->dataDir.empty()) fail("--data-dir is required");
    // Reading must stop at the very end of the text: "12x" leaves the x unread and is refused.
    if (std::istringstream digits(seed); !(digits >> setup.seed) || !digits.eof()) fail("--seed takes a whole number");
    if (lang != "ja" && lang != "en") fail("--lang takes ja or en");
    setup.device.language = lang == "ja" ? "Japanese" : "English";
    const auto start = DateTime::parse(now);
    if (!start) fail("--now takes a moment such as \"2026-01-05 09:00:00\"");
    setup.now = *start;
    return setup;
}

}  // namespace
}  // namespace quib

int main(int argc, char** argv) {
    // Without this, a write to a pipe or socket whose other end has closed would kill the process
    // instead of returning an error.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        if (const auto setup = quib::parseSetup(argc, argv)) quib::drive(*setup);
        return 0;
    } catch (const std::exception& error) {
        quib::writeLog(quib::KeptFile::withKeptPaths(error.what()));
        return 1;
    }
}
