/*
 * Checks that a player's progress outlives bad records, damaged database files, refused writes and
 * sudden kills. The record is one enciphered JSON entry in the SQLite file prefs.db; the tests
 * spoil the entry, the file or its journal, start the game again, and look at the state, the
 * stored record, the files kept and the texts on screen. One rule runs through the damage tests:
 * what could not be read is first kept under another name and the player is told where, and just
 * then may a new save take its place. The order of quitting, spoiling and starting matters, since
 * an open database connection could still change the files.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "state/requests.h"
#include "state/state_game.h"

namespace quib {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Goes through a connection of its own, past the game's code, so a test can change the store while
// the game is running.
void runOnStore(const Driver& game, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open((game.dataDir() + "/prefs.db").c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

/// A file's bytes as they are, or nothing when it cannot be read.
std::optional<std::string> bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// The files of the data folder whose names begin so, each named once for itself and its journals.
std::vector<std::string> keptFiles(const Driver& game, const std::string& start) {
    // The set drops repeated names and sorts them. A journal whose main file is missing still
    // yields an entry.
    std::set<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(game.dataDir())) {
        std::string path = entry.path();
        if (!entry.path().filename().string().starts_with(start)) continue;
        // Both endings are four characters long.
        if (path.ends_with("-wal") || path.ends_with("-shm")) path.resize(path.size() - 4);
        kept.insert(path);
    }
    return {kept.begin(), kept.end()};
}

/// Saves one more piece of gold again and again, and writes a byte to `report` after each save.
[[noreturn]] void saveUntilKilled(StateGame& game, int report) try {
    game.start();
    do {
        game.gd().addGold(1);
        // The byte goes out after save has returned, so the reader never counts a save that was
        // not finished.
        game.gd().save();
    } while (write(report, "s", 1) == 1);
    // _exit ends the forked child without running the exit handlers or destructors it copied from
    // the test program.
    _exit(1);
} catch (...) {
    // An exception must not leave this function, or the child would carry on as a second copy of
    // the test run.
    _exit(1);
}

TEST(StartUp, FirstStartStoresTheDefaultState) {
    StateGame game;
    const json stored = game.stored();
    ASSERT_EQ(stored["brave"].size(), 1u);
    const json& hero = stored["brave"][0];
    EXPECT_EQ(hero["ID"], 1000);
    EXPECT_EQ(hero["cData"]["nameMemo"], "Brave");
    // The hash is made from the level, here 1, as text.
    EXPECT_EQ(hero["cData"]["nameMemo4"], MyWork::hash("1", settings.guardSalt));
    EXPECT_EQ(stored["questData"][499], json::parse(R"({"NUMMAX":3,"successNum":0,"failureNum":0,"challengeNum":0})"));
}

TEST(StartUp, AppliesTheStoredRecordWithoutSavingAgain) {
    StateGame game;
    game.gd().setLv(777);
    game.gd().save();
    json record = game.stored();
    // A merge patch replaces arrays whole, so home_orb is left with six entries.
    record.merge_patch(json::parse(R"({"english": false, "angoEn": ["old"], "volumeBgm": 0.25, "liteMode": true,
        "sindo": 40, "home_orb": [0, 0, 0, 0, 0, 1], "kill_velmo_num": 1, "minid_clearNum": 2})"));
    game.restartWith(record);

    const SaveData& sd = game.gd().sd;
    EXPECT_FALSE(SaveData::english);
    EXPECT_THAT(SaveData::angoEn, testing::ElementsAre("old"));
    EXPECT_EQ(game.gd().s.volumeBgm, 0.25f);
    EXPECT_EQ(world().frameRate, 30);
    // Level and gauge are pushed to the screens' request fields at the start, without any change
    // made in play.
    EXPECT_EQ(LvRequests::setLv, 777);
    EXPECT_EQ(MaoBarRequests::sindo_gauge, 40);
    EXPECT_EQ(sd.questNumMax, 24);
    // The patch names none of these flags: they are worked out at the start from the counts of
    // kills and clears.
    EXPECT_TRUE(sd.ango[2] && sd.ango[5] && sd.daimao_questComp && sd.velmo_questComp);
    EXPECT_FALSE(sd.ango[1] || sd.secret);
    // Equality shows that starting wrote nothing back, not even the values it had just worked out.
    EXPECT_EQ(game.stored(), record);
}

TEST(Load, AnUnreadableEntryIsKeptInAFileAndTheNewGameIsSaved) {
    StateGame game;
    // Static fields that a half-finished load must not leave behind.
    json good = game.stored();
    good["english"] = false;
    good["brave"][0]["cData"]["PARA_VALUE_MAX"] = 5;
    const std::string text = good.dump();
    const std::string entry = StateGame::encipher(text);
    // Changes one place in a good record and enciphers it again, so the entry still deciphers and
    // parses, and it is the check on that one value that must refuse it.
    const auto with = [&](const char* path, const json& value) {
        json changed = good;
        changed[json::json_pointer(path)] = value;
        return StateGame::encipher(changed.dump());
    };
    // Nesting this deep would use up the stack of a reader that calls itself for each level.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');

    // Each bad entry comes with a piece of the reason the log must give. The order follows the
    // stages of reading: Base64 and cipher, JSON text, type and range of a value, and last the
    // rules on heroes. 2147483648 is one more than an int holds, and February 30 is no date.
    const std::pair<std::string, const char*> cases[] = {
        {"not Base64!", "cannot be read"},
        {entry.substr(0, entry.size() - 12), "cannot be read"},
        {entry.substr(0, 128 * 20), "JSON"},
        {MyWork::ango(text, settings.defaultKey, settings.defaultIv), "JSON"},
        {StateGame::encipher(R"({"userPass": "hunter2)"), "JSON"},
        {StateGame::encipher("null"), "JSON object"},
        {StateGame::encipher(R"({"luck":)" + deep + "}"), "luck"},
        {with("/gold", "12"), "gold"},
        {with("/gold", 1.5), "gold"},
        {with("/gold", 2147483648), "gold"},
        {with("/secret", nullptr), "secret"},
        {with("/volumeSe", 1e300), "volumeSe"},
        {with("/questTime", "02/30/2026 00:00:00"), "questTime"},
        {with("/minid_items", {5}), "minid_items"},
        {with("/rankData", json::array()), "rankData"},
        {with("/brave", nullptr), "no hero"},
        {with("/brave/0", nullptr), "no hero 0"},
        {with("/braveActiveIndex", 1), "no hero 1"},
        {with("/braveActiveIndex", -1), "no hero -1"},
        {with("/brave/0/ID", 1003), "unknown type"},
        {with("/brave/0/cData", nullptr), "without parameters"},
        {with("/brave/0/cData/para", nullptr), "without parameters"},
    };
    for (const auto& [bad, reason] : cases) {
        SCOPED_TRACE(reason);
        game.log.clear();
        MyWork::savePref(GameData::savePath, bad);
        game.restart();

        EXPECT_TRUE(GameData::LOAD_ERROR);
        EXPECT_THAT(game.log, Contains(HasSubstr(reason)));
        // The log may say why a record was refused but must not quote what is in it.
        EXPECT_THAT(game.log, Each(Not(HasSubstr("hunter2"))));
        // Both statics were changed in the otherwise good record, so default values here mean that
        // nothing of the refused one was applied.
        EXPECT_TRUE(SaveData::english);
        EXPECT_EQ(CharacterData::PARA_VALUE_MAX, 9'999'999);
        const auto kept = keptFiles(game, "record-unreadable-");
        ASSERT_EQ(kept.size(), 1u);
        // Compared inside EXPECT_TRUE so that a failure does not print a whole record.
        EXPECT_TRUE(bytesOf(kept[0]) == bad);
        const std::string name = kept[0].substr(game.dataDir().size() + 1);
        EXPECT_THAT(game.look().texts,
                    Contains(HasSubstr("The old record is kept in\n" + game.dataDir() + "/\n" + name)));
        // Cleared away so that the next case again finds exactly one kept file.
        std::filesystem::remove(kept[0]);

        // The new game starts at level 1, so 5 more give 6. Once it is saved, the next start has a
        // good record and no notice to show.
        game.gd().addLv(5);
        game.gd().save();
        game.restart();
        EXPECT_FALSE(GameData::LOAD_ERROR);
        EXPECT_EQ(game.gd().getLv(), 6);
        EXPECT_THAT(game.look().texts, Not(Contains(HasSubstr("kept"))));
    }
}

TEST(Load, AnUnreadableEntryThatCannotBeKeptIsNotSavedOver) {
    StateGame game;
    MyWork::savePref(GameData::savePath, "not Base64!");
    // A folder where the kept copy's draft would be written.
    const std::string blocked = game.dataDir() + "/record-unreadable-20260105-090000.txt.tmp";
    MyWork::directory(blocked);
    game.restart();
    // This save must do nothing: the entry in the store is still the one copy of the player's
    // record.
    game.gd().save();
    EXPECT_THAT(game.look().texts, Contains("The saved game could not be read, and this run will not be saved."));
    EXPECT_EQ(MyWork::loadPref(GameData::savePath), "not Base64!");

    // With the way clear, the next start makes the copy it could not make before.
    std::filesystem::remove(blocked);
    game.restart();
    EXPECT_EQ(bytesOf(game.dataDir() + "/record-unreadable-20260105-090000.txt"), "not Base64!");
}

TEST(Load, AnUnreadableEntryIsKeptOnceHoweverOftenTheGameStartsOnIt) {
    StateGame game;
    MyWork::savePref(GameData::savePath, "not Base64!");
    // The trigger is part of the database file, so it outlasts restarts. As long as it refuses the
    // new game's save, each start meets the same unreadable entry.
    runOnStore(game, "CREATE TRIGGER no_room BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    for (int start = 0; start < 3; ++start) {
        game.restart();
        const auto kept = keptFiles(game, "record-unreadable-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_THAT(game.look().texts, Contains(HasSubstr("The old record is kept in\n" + game.dataDir() + "/\n" +
                                                          kept[0].substr(game.dataDir().size() + 1))));
        // A later minute would give a second copy another name, so finding one file each time
        // means the earlier copy was recognised.
        game.clock.advance(60);
    }
}

TEST(Load, ShortArraysAndWildConstantsStillPlay) {
    StateGame game;
    json record = game.stored();
    // The heroes are spared because a record without one is refused altogether.
    for (auto& [name, value] : record.items()) {
        if (value.is_array() && name != "brave") value = json::array();
    }
    record["MINICARD_MAXHAVECARDNUM"] = record["QUESTBOSSKILL_NUM"] = record["QUESTMUM_DEFAULT"] = INT_MAX;
    record["brave"][0]["cData"]["PARAMAX"] = -1;
    record["brave"][0]["cData"]["para"] = {1};
    game.restartWith(record);

    GameData& gd = game.gd();
    gd.getBraveData().cData->enableLvToPara();
    // Writing to quest 2 grows the emptied list just far enough, to three entries.
    gd.addQuestSuccessNum(2);
    gd.addMiniCardCard(11);
    EXPECT_FALSE(gd.isQuestBossKillSindoOK(500));
    EXPECT_EQ(gd.getQuestSecond(), 180);
    // A new character still gets its 20 slots, whatever PARAMAX the record brought along.
    EXPECT_EQ(CharacterData().para.size(), 20);
    gd.save();

    const json stored = game.stored();
    EXPECT_EQ(stored["QUESTBOSSKILL_NUM"], INT_MAX);
    // Reading from the empty list, as the quest time above does, must not make it longer.
    EXPECT_EQ(stored["home_orb"], json::array());
    EXPECT_EQ(stored["minic_card"], json({11}));
    EXPECT_EQ(stored["questData"].size(), 3u);
    // The single stored slot has grown to eight. At level 1 the growth is below one point, so the
    // slots that are set come out at the least value, 1.
    EXPECT_EQ(stored["brave"][0]["cData"]["para"], json({1, 0, 1, 0, 1, 1, 1, 1}));
}

TEST(Load, EmptyPlacesInTheBoxAndThePartyAreClosedUp) {
    StateGame game;
    json record = game.stored();
    const json hero = record["brave"][0];
    record["brave"] = {nullptr, hero, nullptr};
    // Counts the empty place before the hero. Once that is closed up the hero stands at 0, and the
    // active index has to move with it.
    record["braveActiveIndex"] = 1;
    record["minid_party"] = {nullptr, nullptr, {{"ID", 11}}};
    game.restartWith(record);

    const SaveData& sd = game.gd().sd;
    EXPECT_FALSE(GameData::LOAD_ERROR);
    ASSERT_EQ(sd.brave.size(), 1u);
    ASSERT_EQ(sd.minid_party.size(), 2u);
    // The first place of the party is the hero's own parameter object, not a copy, so a change to
    // one shows in the other. The empty place after it is dropped.
    EXPECT_EQ(sd.minid_party[0], game.gd().getBraveData().cData);
    EXPECT_EQ(sd.minid_party[1]->ID, 11);
}

TEST(SaveGuard, MarksOnlyALevelThatItsProofDoesNotVouchFor) {
    StateGame game;
    const json good = game.stored();
    // The level is the first entry of para. Changing it, or the proof in nameMemo2, makes the two
    // disagree and sets the mark. An empty nameMemo2 is taken as no proof given and marks nothing,
    // and nameMemo4 has no say.
    const std::pair<const char*, bool> cases[] = {
        {R"({"para": [5]})", true},
        {R"({"nameMemo2": "damaged"})", true},
        {R"({"para": [5], "nameMemo2": ""})", false},
        {R"({"nameMemo4": "0"})", false},
    };
    for (const auto& [edit, marked] : cases) {
        json record = good;
        record["brave"][0]["cData"].merge_patch(json::parse(edit));
        game.restartWith(record);
        game.gd().save();
        EXPECT_EQ(game.stored()["secret"], marked) << edit;
    }
}

TEST(Save, ARefusedWriteIsToldOnceAndTheNextOneStoresEverything) {
    StateGame game;
    runOnStore(game, "CREATE TRIGGER no_room BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    // Three saves fail in a row, yet the screen holds a single notice with its button.
    for (int i = 0; i < 3; ++i) {
        game.gd().addGold(5);
        game.gd().save();
        game.frames(1);
    }
    // A failed save does not stay pending, so it is not tried again in each frame.
    EXPECT_FALSE(GameData::saveNow);
    EXPECT_EQ(game.stored()["gold"], 0);
    const std::string notice = "The game could not be saved. It will try again at the next save.";
    EXPECT_THAT(game.look().texts, ElementsAre(notice, "OK"));
    EXPECT_THAT(game.log, Contains(HasSubstr("disk is full")));

    runOnStore(game, "DROP TRIGGER no_room");
    game.gd().save();
    game.restart();
    // One good save carries the gold of all three failed ones, 3 * 5 = 15.
    EXPECT_EQ(game.gd().getGold(), 15);

    // The save at the quit notice has no frame left to show its box in, so the program shows it after the window.
    runOnStore(game, "CREATE TRIGGER no_room BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    world().quit();
    game.gd().save();
    ASSERT_EQ(game.gd().untold().size(), 1u);
    EXPECT_EQ(game.gd().untold()[0].english,
              "The game could not be saved as it closed. Next time it goes on from the last save.");
}

TEST(StartUp, ADamagedStoreIsKeptWithItsJournalAndAFreshOneIsUsed) {
    StateGame game;
    const std::string store = game.dataDir() + "/prefs.db";
    // As a crash leaves a store: the last writes still in the journal.
    const auto crashed = [&] {
        // The filler makes the file many pages long, so that cutting it in half takes away real
        // content.
        runOnStore(game,
                   "CREATE TABLE filler(x); INSERT INTO filler SELECT randomblob(200) FROM prefs, prefs AS a, "
                   "(SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4)");
        sqlite3* db = nullptr;
        sqlite3_open(store.c_str(), &db);
        // Without automatic checkpoints the update stays in the journal and does not reach the
        // main file.
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0; UPDATE prefs SET value = 'the last save'", nullptr, nullptr,
                     nullptr);
        std::map<std::string, std::string> files;
        // Read while the connection is open: closing the last one moves the journal into the main
        // file and deletes it.
        for (const char* end : {"", "-wal"}) files[end] = bytesOf(store + end).value();
        sqlite3_close(db);
        return files;
    };
    // Then the file loses its second half.
    const auto truncated = [&] {
        auto files = crashed();
        files[""].resize(files[""].size() / 2);
        return files;
    };
    // Or a byte of the journal's first frame changes, so that SQLite would pass over every frame after it.
    const auto journal = [&] {
        auto files = crashed();
        // Skips the journal's 32-byte header and the first frame's 24-byte header and lands in its
        // page data. The flipped bit breaks the checksum, on which those of the later frames
        // build.
        files["-wal"].at(32 + 24 + 100) ^= 1;
        return files;
    };
    // The first two need no database at all: a file that is not SQLite with a journal beside it,
    // and a journal alone.
    const std::function<std::map<std::string, std::string>()> cases[] = {
        [] {
            return std::map<std::string, std::string>{{"", "a shopping list"}, {"-wal", "and its journal"}};
        },
        [] {
            return std::map<std::string, std::string>{{"-wal", "a journal whose file is lost"}};
        },
        truncated,
        journal,
    };
    for (const auto& make : cases) {
        // The game has to let go of the store first, or its connection would still hold the files
        // that are about to be copied and replaced.
        if (game.isRunning()) game.quit();
        const auto damaged = make();
        // A leftover index file would describe a journal that is no longer there, so all three go
        // before the damaged ones are put in place.
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(store + end);
        for (const auto& [end, bytes] : damaged) MyWork::saveBytes(store + end, bytes);

        game.start();
        // at throws when nothing was kept, which ends the test here.
        const std::string kept = keptFiles(game, "prefs-damaged-").at(0);
        SCOPED_TRACE(damaged.begin()->second.substr(0, 30));
        // Too long to print.
        for (const auto& [end, bytes] : damaged) EXPECT_TRUE(bytesOf(kept + end) == bytes) << kept << end;
        // When just a journal was found, just a journal is kept; no empty main file is made up for
        // it.
        EXPECT_EQ(MyWork::isDFile(kept), damaged.contains(""));
        EXPECT_THAT(game.look().texts, Contains(HasSubstr("The old file is kept as\n" + game.dataDir() + "/\n")));
        EXPECT_EQ(game.stored()["brave"][0]["lv"], 1);
        game.restart();
        // The notice belongs to the start that found the damage and is not repeated.
        EXPECT_THAT(game.look().texts, IsEmpty());
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(kept + end);
    }
}

TEST(StartUp, ADamagedIndexIsKeptAndTheGameGoesOnFromWhatTheTableHolds) {
    // Bytes of the record's name where it stands last, in the index, which the quick check does not read: just after
    // it (reads then fail), and its last letter (the record is then simply not found).
    const std::size_t ends[] = {std::strlen(GameData::savePath), std::strlen(GameData::savePath) - 1};
    for (const std::size_t end : ends) {
        SCOPED_TRACE(end);
        StateGame game;
        game.gd().setLv(777);
        game.gd().save();
        game.quit();
        const std::string store = game.dataDir() + "/prefs.db";
        std::string damaged = bytesOf(store).value();
        // One byte changes and the size stays the same, so the table's own rows remain whole.
        ++damaged.at(damaged.rfind(GameData::savePath) + end);
        MyWork::saveBytes(store, damaged);

        game.start();
        // The level comes from the table, although a lookup through the index fails or finds
        // nothing.
        EXPECT_EQ(game.gd().getLv(), 777);
        const auto kept = keptFiles(game, "prefs-damaged-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(bytesOf(kept[0]) == damaged);
        EXPECT_THAT(game.look().texts,
                    Contains("The save file was damaged, so the game goes on from what could be read of it. The old "
                             "file is kept as\n" +
                             game.dataDir() + "/\n" + kept[0].substr(game.dataDir().size() + 1)));
        game.gd().addLv(1);
        game.gd().save();
        game.restart();
        // 777 + 1: the rebuilt store takes new saves and opens without complaint.
        EXPECT_EQ(game.gd().getLv(), 778);
        EXPECT_THAT(game.look().texts, IsEmpty());
    }
}

TEST(StartUp, AReplacementCutShortAfterTheDamagedFileLeftIsFinishedAtTheNextStart) {
    StateGame game;
    game.gd().setLv(777);
    game.gd().save();
    game.quit();
    // As a power cut leaves it: the damaged file kept, with a journal that did not leave with it, and the whole draft.
    const std::string store = game.dataDir() + "/prefs.db";
    const std::string kept = game.dataDir() + "/prefs-damaged-20260105-090000.db";
    const std::string draft = game.dataDir() + "/prefs-fresh.db";
    // The draft is a full copy made before the move, so the level of 777 is in it.
    std::filesystem::copy_file(store, draft);
    std::filesystem::rename(store, kept);
    MyWork::saveBytes(kept + "-shm", "");
    // One file under two names, as a move leaves it when it has made the new link but not yet
    // removed the old one.
    std::filesystem::create_hard_link(kept + "-shm", store + "-shm");
    sqlite3* db = nullptr;
    sqlite3_open(draft.c_str(), &db);
    // The draft itself records which file was kept, so the next start can name it although it did
    // not do the keeping.
    const std::string sql = "INSERT INTO prefs VALUES('keptFiles', '" + kept + "')";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    game.start();
    EXPECT_EQ(game.gd().getLv(), 777);
    EXPECT_THAT(game.look().texts,
                Contains(HasSubstr("goes on from what could be read of it. The old file is kept as\n" + game.dataDir() +
                                   "/\nprefs-damaged-20260105-090000.db")));
    // The draft has become the store, and the journal file kept with the damaged one was not lost
    // on the way.
    EXPECT_FALSE(MyWork::isDFile(draft));
    EXPECT_TRUE(MyWork::isDFile(kept + "-shm"));
}

TEST(Save, AKillAtAnyMomentLeavesTheLastCompletedSave) {
    StateGame game;
    for (int round = 0; round < 10; ++round) {
        int completed = game.gd().getGold();
        // An SQLite connection must not be carried across a fork, so the game goes down first and
        // the child opens the store for itself.
        game.kill();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(reports[0]);
            saveUntilKilled(game, reports[1]);
        }
        // The loop below ends when no writer is left; a write end still open here would make it
        // wait for good.
        close(reports[1]);

        char byte = 0;
        EXPECT_EQ(read(reports[0], &byte, 1), 1);
        // The kill comes 0 to 3,330 microseconds after the first save, to hit a different moment
        // of saving in each round.
        usleep(370 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The first step counts the byte already read above, the others those still in the pipe.
        // With 10 gold before and 3 bytes in all, completed ends at 13.
        do {
            ++completed;
        } while (read(reports[0], &byte, 1) == 1);
        close(reports[0]);

        game.start();
        EXPECT_FALSE(GameData::LOAD_ERROR);
        // One more is allowed: the kill may fall after a save is complete but before its byte is
        // written.
        EXPECT_THAT(game.gd().getGold(), testing::AnyOf(completed, completed + 1));
    }
}

TEST(BackKey, QuitsOnAndroidOnly) {
    StateGame game;
    game.key(Key::BACK);
    EXPECT_FALSE(world().isQuitRequested());
    // The platform is looked up when the key is pressed, so changing it in a running game is
    // enough.
    game.device.platform = Device::Platform::ANDROID;
    game.key(Key::BACK);
    EXPECT_TRUE(world().isQuitRequested());
}

}  // namespace
}  // namespace quib
