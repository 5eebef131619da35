/*
 * Starts the built executables through a shell and judges them by exit status, printed lines and
 * the files they leave. Commands run inside the test's temporary folder, so relative names mean
 * files there, and what one command leaves is still there for the next. Where a store has to be
 * prepared or examined, a Driver in the test's own process opens the same folder before or after
 * the program does.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "foundation/my_work.h"
#include "state/game_data.h"
#include "support/driver.h"

namespace quib {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Runs the built programs as a person would from a shell, in a folder of their own.
class Programs : public testing::Test {
protected:
    struct Outcome {
        int status;
        /// Standard output and standard error.
        std::vector<std::string> lines;
    };

    // Puts the test executable's own folder first in PATH, so the programs built beside it are the
    // ones found. The parentheses send the output of a whole chain of commands to one file, which
    // the next call overwrites. The status is that of the last command in the chain.
    Outcome shell(const std::string& command) {
        const std::string programs = fs::read_symlink("/proc/self/exe").parent_path();
        const std::string line =
            "cd '" + folder.path() + "'; PATH='" + programs + "':$PATH; (" + command + ") >out 2>&1";
        const int status = WEXITSTATUS(std::system(line.c_str()));
        return {status, MyWork::split2(read("out"), "\n")};
    }
    std::string read(const std::string& name) { return MyWork::loadText(folder.path() + "/" + name).value_or(""); }

    TempFolder folder;
};

TEST_F(Programs, ABadStartSaysWhyInOneLineAndReplacesNothing) {
    shell(
        "touch file;"
        "echo 'save-key = \"hunter2\"' >short.toml; echo 'save-kye = \"hunter2\"' >slip.toml;"
        "echo 'ranking-pass hunter2' >typo.toml");
    // Holds the folder `busy` until the test ends, so that the case which starts a second game
    // there is turned away.
    const Driver other({.options = {.dataDir = folder.path() + "/busy"}});
    // Each command is paired with a piece of the message it must print. The hosts ending in
    // `.invalid` include one that merely begins like the loopback address, and it is still told to
    // use https. The last case copies the driver away from its assets.
    const std::pair<const char*, const char*> cases[]{
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER quib --data-dir new", "no display"},
        {"quib --colour", "--colour"},
        {"quib --config absent.toml", "absent.toml"},
        {"quib --config short.toml", "32 printable"},
        {"quib --config slip.toml", "settings file"},
        {"quib --ranking-url ftp://example.org", "http://"},
        {"quib-drive --data-dir new --ranking-url http://ranking.invalid:8080", "https://"},
        {"quib-drive --data-dir new --account-url http://127.0.0.1.invalid", "https://"},
        {"quib-server --db ranking.db --config typo.toml", "settings file"},
        {"quib-server --db ranking.db --port high", "--port"},
        {"quib-drive --data-dir file/under", "file/under"},
        {"quib-drive --data-dir busy", "already running"},
        {"cp \"$(command -v quib-drive)\" alone; ./alone --data-dir new", "assets are missing"},
    };
    for (const auto& [command, reason] : cases) {
        // With an empty standard input, a program that starts after all meets the end of its
        // commands instead of waiting for the terminal.
        const Outcome outcome = shell(std::string("exec </dev/null; ") + command);
        EXPECT_EQ(outcome.status, 1) << command;
        // A single matcher in `ElementsAre` demands exactly one line, and that line must not quote
        // the secret from the settings files.
        EXPECT_THAT(outcome.lines, ElementsAre(AllOf(HasSubstr(reason), Not(HasSubstr("hunter2"))))) << command;
    }
    // Several of the failing commands name `new` as their data folder, so its absence shows that
    // they stopped before creating anything.
    EXPECT_FALSE(fs::exists(folder.path() + "/new"));
}

TEST_F(Programs, AFileThatCannotBeReadToItsEndIsNotTakenForADamagedOne) {
    const std::string data = fs::canonical(folder.path()).string() + "/data";
    // A short run fills the folder with real stores. The Driver is a temporary, gone at the end of
    // this statement, so it no longer holds them when their bytes are taken below.
    Driver({.options = {.dataDir = data},
            .boot =
                [](World& world) {
                    world.root().addChild("BannerCanvas");
                    world.root().addChild("GameData").add<GameData>();
                }})
        .quit();
    const auto bytesOf = [](const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // Past the first pages, which are read whole when the header is checked.
    const std::pair<const char*, int> cases[]{{"prefs.db", 16384}, {"ranking.db", 4096}};
    for (const auto& [file, from] : cases) {
        const std::string path = data + "/" + file;
        const std::string bytes = bytesOf(path);
        // In a file that ends before the offset no read would fail, and the case would prove
        // nothing.
        ASSERT_GT(bytes.size(), from) << file;
        // The preloaded library makes reads of this one file fail from the offset on.
        // AddressSanitizer refuses to start behind another preloaded library unless its link order
        // check is off.
        const Outcome outcome = shell(
            fmt::format("exec </dev/null; ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD={}/libfailing-reads.so "
                        "FAILING_READS_FILE={} FAILING_READS_FROM={} quib-drive --data-dir data",
                        fs::read_symlink("/proc/self/exe").parent_path().string(), path, from));
        EXPECT_EQ(outcome.status, 1) << file;
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr("cannot be read: Input/output error"))) << file;
        // Compared inside `EXPECT_TRUE`, so that a mismatch does not print a whole binary file.
        EXPECT_TRUE(bytesOf(path) == bytes) << file;
        for (const auto& entry : fs::directory_iterator(data)) {
            EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("damaged"))) << file;
        }
    }
}

TEST_F(Programs, AStartThatStopsAfterKeepingADamagedStoreSaysWhereAndTheNextOneTellsThePlayer) {
    const std::pair<const char*, const char*> cases[]{
        // The store is kept and replaced, and then the start stops.
        {"mkdir data/ranking.db", "Before that, what could not be used was kept as "},
        // No fresh store can be drafted, so the damaged one stays where it is.
        {"mkdir -p data/prefs-fresh.db/in-the-way", "left as it is"},
        // Nor a copy to read what is left in it.
        {"mkdir -p data/prefs-reading.db/in-the-way", "left as it is"},
    };
    for (const auto& [blocker, said] : cases) {
        // Each round starts with a `prefs.db` that is plain text, and with a directory sitting
        // where the program needs a file of its own.
        shell(std::string("rm -rf data; mkdir data; printf 'a shopping list' >data/prefs.db; ") + blocker);
        const Outcome stopped = shell("exec </dev/null; quib-drive --data-dir data");
        EXPECT_EQ(stopped.status, 1) << blocker;
        EXPECT_THAT(stopped.lines, Contains(HasSubstr(said))) << blocker;
        // `grep -c` prints 0 when nothing matches, so there is one line to compare either way.
        const auto kept = shell("ls data | grep -c prefs-damaged-.*db$").lines;
        EXPECT_THAT(kept, ElementsAre(std::string_view(said) == "left as it is" ? "0" : "1")) << blocker;

        // With the obstacles gone the same folder must start. `prefs.db` is not touched here, so
        // the program meets what the stopped start left.
        shell("rm -rf data/ranking.db data/prefs-fresh.db data/prefs-reading.db");
        const auto first = shell("printf 'frames 2\\nlook\\n' | quib-drive --data-dir data 2>/dev/null").lines;
        ASSERT_EQ(first.size(), 2u) << blocker;
        EXPECT_THAT(first[1], HasSubstr("The save file was damaged, so a new game begins. The old file is kept as"));
        // The pattern would join several copies, so this also shows that the damaged store was
        // kept only once, whether by the stopped start or by this one.
        EXPECT_EQ(shell("cat data/prefs-damaged-*.db").lines, std::vector<std::string>{"a shopping list"}) << blocker;
        // The player is told once: the next start no longer mentions the damage.
        const auto second = shell("printf 'frames 2\\nlook\\n' | quib-drive --data-dir data 2>/dev/null").lines;
        EXPECT_THAT(second, Each(Not(HasSubstr("damaged")))) << blocker;
    }
}

TEST_F(Programs, TheWindowRunsWithoutAudioAndSavesPrivatelyOnASignal) {
    // The game runs in the background until `ranking.db` appears, for at most 200 waits of 0.1
    // seconds, and half a second more. `kill` sends SIGTERM, and the final `wait` makes the game's
    // exit status that of the whole command.
    const Outcome outcome = shell(
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=absent quib --data-dir data & game=$!;"
        "for i in $(seq 200); do [ -e data/ranking.db ] && break; sleep 0.1; done; sleep 0.5; kill $game; wait $game");
    // A process that died of the signal would give 143 here, so 0 means that it ended by itself.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr("no audio device")));
    EXPECT_EQ(fs::status(folder.path() + "/data/prefs.db").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // A new game on the same folder shows that the stopped one left a usable store with this key
    // in it.
    const Driver next({.options = {.dataDir = folder.path() + "/data"}});
    EXPECT_TRUE(MyWork::isSaveData("crgdfqsjwckrzx"));
}

TEST_F(Programs, TheDriverAnswersEveryLineAndGoesOnAfterABadOne) {
    // Ten commands get nine answers: `tap 1` and `dance` are errors, the lines after them still
    // work, and the `look` behind `quit` gets nothing.
    const Outcome outcome = shell(
        "printf '%s\\n' 'frames 9' 'tap 1' dance 'key back' 'drag 1 1 2 2' 'away -5' 'shot s.png' look quit look |"
        "quib-drive --data-dir data --lang ja --seed 3 --now '2030-01-01 00:00:00'");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.lines, ElementsAre("{}", HasSubstr("\"error\""), HasSubstr("\"error\""), "{}", "{}", "{}", "{}",
                                           HasSubstr(R"("overflow":[],"missing":[]})"), "{}"));
    Driver stage;
    std::ostringstream png;
    png << std::ifstream(folder.path() + "/s.png").rdbuf();
    // The size of a sprite is in units, so it is turned back into pixels before it is compared
    // with the canvas.
    EXPECT_EQ(stage.world().resources.spriteFromBytes(png.str()).size() * Picture::PIXELS_PER_UNIT, CANVAS_SIZE);
}

}  // namespace
}  // namespace quib
