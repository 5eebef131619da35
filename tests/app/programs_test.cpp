#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "foundation/my_work.h"
#include "support/driver.h"

namespace quib {
namespace {

namespace fs = std::filesystem;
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
    const Driver other({.options = {.dataDir = folder.path() + "/busy"}});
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
        const Outcome outcome = shell(std::string("exec </dev/null; ") + command);
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.lines, ElementsAre(AllOf(HasSubstr(reason), Not(HasSubstr("hunter2"))))) << command;
    }
    EXPECT_FALSE(fs::exists(folder.path() + "/new"));
}

TEST_F(Programs, TheWindowRunsWithoutAudioAndSavesPrivatelyOnASignal) {
    const Outcome outcome = shell(
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=absent quib --data-dir data & game=$!;"
        "for i in $(seq 200); do [ -e data/ranking.db ] && break; sleep 0.1; done; sleep 0.5; kill $game; wait $game");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr("no audio device")));
    EXPECT_EQ(fs::status(folder.path() + "/data/prefs.db").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    const Driver next({.options = {.dataDir = folder.path() + "/data"}});
    EXPECT_TRUE(MyWork::isSaveData("crgdfqsjwckrzx"));
}

TEST_F(Programs, TheDriverAnswersEveryLineAndGoesOnAfterABadOne) {
    const Outcome outcome = shell(
        "printf '%s\\n' 'frames 9' 'tap 1' dance 'key back' 'drag 1 1 2 2' 'away -5' 'shot s.png' look quit look |"
        "quib-drive --data-dir data --lang ja --seed 3 --now '2030-01-01 00:00:00'");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.lines, ElementsAre("{}", HasSubstr("\"error\""), HasSubstr("\"error\""), "{}", "{}", "{}", "{}",
                                           HasSubstr(R"("overflow":[],"missing":[]})"), "{}"));
    Driver stage;
    std::ostringstream png;
    png << std::ifstream(folder.path() + "/s.png").rdbuf();
    EXPECT_EQ(stage.world().resources.spriteFromBytes(png.str()).size() * Picture::PIXELS_PER_UNIT, CANVAS_SIZE);
}

}  // namespace
}  // namespace quib
