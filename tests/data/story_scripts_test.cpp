/*
 * Reads every packaged story along each path a player could choose and fails on commands that
 * could not work. The test loads one script per table id into a Reading, which takes commands
 * until "end", a choice or the end of the script. At a choice the copies carry on with the
 * portraits and music gathered so far, so each branch is judged by its own past. The traces stay
 * open while branches are read, so a failure also shows the choices that led to it.
 */
#include <algorithm>
#include <set>

#include "data/table_check.h"
#include "menus/story/story.h"
#include "state/tables.h"

namespace quib {
namespace {

using Story::Face;
using Story::Script;

constexpr const char* SILENCE = "sound/bgm/silence";

// An empty name fails even if the list itself has an empty entry.
bool isListed(const auto& names, const std::string& name) {
    return !name.empty() && std::ranges::find(names, name) != names.end();
}

/// One way through a script. The player passes over a mistake in silence, so this looks for them; it copies itself at
/// every choice.
struct Reading {
    Script script;
    std::set<std::string> portraits;
    // Starts silent, so a story that plays no music passes the last check of readOn.
    std::string music = SILENCE;

    void readOn() {
        while (const CommandData* line = script.getCom()) {
            SCOPED_TRACE(line->com + ":" + line->text(0));
            // Leaves the loop and not the method, so that the music is checked here too.
            if (line->com == "end") break;
            // Each branch checks the music at its own end, so this reading stops without doing so.
            if (line->com == "select") return chooseEach(*line);
            if (!line->com.empty()) check(*line);
        }
        EXPECT_EQ(music, SILENCE) << "the music would go on after the story";
    }

    void chooseEach(const CommandData& line) const {
        // Parameters 0 to 2 and 3 to 5 are the choices' texts in two languages, 6 to 8 their
        // labels: choice 1 uses 1, 4 and 7.
        EXPECT_EQ(line.paras.size(), 9);
        for (std::size_t choice = 0; choice < 3; ++choice) {
            EXPECT_EQ(line.text(choice).empty(), line.text(choice + 3).empty()) << "a choice lacks a language";
            if (line.text(choice).empty()) continue;
            Reading branch = *this;
            EXPECT_TRUE(branch.script.comGoto(line.text(choice + 6))) << "no such label ahead";
            branch.readOn();
        }
    }

    void check(const CommandData& line) {
        const std::string first = line.text(0);
        EXPECT_TRUE(Story::Story::isCommand(line.com)) << "no such command; is there a semicolon in a text?";
        if (line.com.starts_with("face_")) {
            EXPECT_TRUE(portraits.contains(first)) << "no such portrait yet";
        }
        if (line.com == "mes") {
            EXPECT_EQ(line.paras.size(), 2) << "one text a language, and no comma in either";
            EXPECT_EQ(std::ranges::count(line.text(1), '"') % 2, 0) << "cut short; is there a colon in it?";
        } else if (line.com == "face") {
            EXPECT_TRUE(isListed(Face::faceName, first)) << "no such picture";
            // The insertion also records the name, which later "face_" commands need.
            EXPECT_TRUE(portraits.insert(line.text(1)).second) << "the portrait's name is taken";
        } else if (line.com == "face_balloon") {
            EXPECT_TRUE(isListed(Face::balloonName, line.text(1))) << "no such balloon";
        } else if (line.com == "goto") {
            // This also makes the jump, so reading goes on from the label.
            EXPECT_TRUE(script.comGoto(first)) << "no such label ahead";
        } else if (line.com == "bgm" || line.com == "se") {
            EXPECT_NE(world().resources.sound(first), nullptr) << "no such sound";
            if (line.com == "bgm") music = first;
        }
    }
};

TEST_F(Data, EveryWayThroughEveryStoryIsSound) {
    const Story::Select::Lib stories;
    TableCheck(stories).expectRows(1, 8);
    for (const int id : stories.ids()) {
        SCOPED_TRACE("story/story" + std::to_string(id));
        Reading{Script::load(id)}.readOn();
    }
}

}  // namespace
}  // namespace quib
