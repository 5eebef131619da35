// quib-fuzz TARGET COUNT [SEED]: tries to break the game. Build it with the sanitizers.
//   monkey     COUNT random inputs
//   save       COUNT damaged saved records, each of which is then played
//   account    COUNT damaged account files
//   answers    COUNT visits to a ranking server that answers nonsense
//   requests   COUNT damaged requests to the real ranking server
// Every case but the monkey's prints its seed first, so the last line names the one to run again.

#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>

#include "engine/error.h"
#include "engine/pick.h"
#include "home/home_player.h"
#include "minigames/cave/cave_player.h"
#include "minigames/pub/pub_player.h"
#include "minigames/tower/tower_player.h"
#include "online/scripted_web.h"
#include "server/client.h"
#include "whole_game/monkey.h"

namespace quib {
namespace {

using Tree = nlohmann::json;

// No handler is set for the alarm, so it ends the process and the last seed printed is the one
// that hung.
constexpr unsigned SECONDS_BEFORE_A_HANG = 120;

// Makes one to four edits, each on the result of the one before: overwrite a byte, erase a
// stretch, insert a splinter, repeat an earlier piece, or cut the end off.
std::string damageBytes(std::string bytes, Random& random) {
    constexpr std::array SPLINTERS{"\n", "\t", "\r\n", "%", "%00",  "%ff",         "&",   "=",
                                   "-",  "\"", "{",    "[", "\xff", "99999999999", "null"};
    for (int edits = random.range(1, 5); edits > 0; --edits) {
        // The end counts as a position too, so an empty text can be edited. At the end, the
        // overwrite appends a byte and the erase does nothing.
        const int at = random.below(static_cast<int>(bytes.size()) + 1);
        switch (random.below(5)) {
            case 0: bytes.replace(at, 1, 1, static_cast<char>(random.below(256))); break;
            case 1: bytes.erase(at, random.below(20)); break;
            case 2: bytes.insert(at, anyOf(SPLINTERS, random)); break;
            case 3: bytes.insert(at, bytes.substr(random.below(at), random.below(200))); break;
            // Cuts in one case of five and otherwise leaves the text alone. A cut discards so much
            // that it would often hide the other edits.
            default: bytes.resize(random.chance(20) ? at : bytes.size());
        }
    }
    return bytes;
}

/// Changes one value somewhere in the tree, mostly to another of its own kind, so that it gets past the reader.
void damageTree(Tree& tree, Random& random) {
    // Zero stands twice, so it is drawn twice as often as any other number.
    constexpr std::array NUMBERS{INT_MIN, INT_MAX, INT_MAX - 1, -1,  0,   0,   1,   2,    7,
                                 10,      50,      62,          100, 101, 499, 500, 1003, 100'000'000};
    const int size = static_cast<int>(tree.size());
    // Goes down into a child most of the time: 97% for an object and 70% for an array. Otherwise
    // the container itself is damaged by the branches below.
    if (tree.is_structured() && size > 0 && random.chance(tree.is_object() ? 97 : 70)) {
        // In an array, 40% of the draws take the first element outright, so long lists still get
        // damage at their head.
        damageTree(*std::next(tree.begin(), random.below(random.chance(40) && tree.is_array() ? 1 : size)), random);
    } else if (random.chance(tree.is_object() ? 100 : 4)) {
        tree = anyOf(std::array{Tree(), Tree::object(), Tree::array(), Tree("x"), Tree(1e30)}, random);
    } else if (tree.is_array() && size > 0) {
        // A filled array is cut to a shorter one, perhaps to nothing, or grows by 1 to 39 copies
        // of its last element.
        if (random.chance(70))
            tree.erase(tree.begin() + random.below(size), tree.end());
        else
            tree.insert(tree.end(), random.range(1, 40), Tree(tree.back()));
    } else if (tree.is_boolean()) {
        tree = !tree.get<bool>();
    } else if (tree.is_string()) {
        const std::string text = tree;
        // A date becomes one of two extreme dates that are still well formed. Random edits would
        // mostly leave something that does not parse.
        tree = DateTime::parse(text) ? (random.chance(50) ? "01/01/0001 00:00:00" : "12/31/9999 23:59:59")
                                     : damageBytes(text, random);
    } else {
        // Drawing from one side and flipping the sign keeps the span at 3e38, below the float
        // limit of about 3.4e38; a span from -3e38 to 3e38 would exceed it. Null and an empty
        // array also come here, and they turn into one of the NUMBERS.
        tree = tree.is_number_float() ? Tree(random.real(-3e38f, 0) * (random.chance(50) ? -1 : 1))
                                      : Tree(anyOf(NUMBERS, random));
    }
}

std::string textOf(const Tree& tree) {
    // damageBytes can leave bytes that are not UTF-8, and a strict dump would throw on them.
    return tree.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

std::string damageJson(Tree tree, Random& random) {
    // Edits to the text mostly test the parser. Edits to the tree keep the JSON well formed and
    // reach the code behind it.
    if (random.chance(30)) return damageBytes(textOf(tree), random);
    damageTree(tree, random);
    return textOf(tree);
}

/// A late record with all three mini-games under way.
Tree soundRecord() {
    Game game(startAt(Stage::LATE, 1));
    HomePlayer home(game);
    home.open(GameScene::MINIDUNGEON);
    CavePlayer(game).play({.floors = 12});
    home.open(GameScene::MINIBATTLE);
    TowerPlayer(game).play({.floors = 1});
    home.open(GameScene::MINICARD);
    PubPlayer(game).play({.floors = 1});
    game.away(3600).seconds(1).restart();
    return Tree::parse(MyWork::trimSuper(game.data().getSaveDataStr()));
}

// Damages a few members of a sound record, stores it before the first scene loads, then opens the
// screen that uses those members and plays on it.
void fuzzSave(std::uint64_t seed, Random& random) {
    using enum GameScene;
    // Played once per process, from a start that does not depend on the case's seed. Each case
    // damages a copy, so a single seed gives the same record when run alone.
    static const Tree SOUND = soundRecord();
    // Each case aims at the members of one screen, and then plays that screen.
    const std::vector<std::pair<std::string_view, GameScene>> aims{{"minid", MINIDUNGEON},
                                                                   {"minid_data", MINIDUNGEON},
                                                                   {"minid_party", MINIDUNGEON},
                                                                   {"minib", MINIBATTLE},
                                                                   {"minic", MINICARD},
                                                                   {"brave", BATTLE},
                                                                   {"brave", BOX},
                                                                   {"brave", MINIDUNGEON},
                                                                   {"brave", MINICARD},
                                                                   {"brave", MINIBATTLE},
                                                                   {"quest", LEVELUP},
                                                                   {"list", LEVELUP},
                                                                   {"home_orb", SHOP},
                                                                   {"rank", RANKING},
                                                                   {"", CONFIG},
                                                                   {"", STORY},
                                                                   {"", NEW},
                                                                   {"", LEVELUP}};
    const auto [prefix, screen] = anyOf(aims, random);
    Tree record = SOUND;
    // An edit counts only when the drawn member has the prefix; others are drawn again. Each
    // prefix must therefore match at least one member, or the loop would not end. The empty prefix
    // matches them all.
    for (int edits = random.range(1, 6); edits > 0;) {
        const auto member = std::next(record.begin(), random.below(static_cast<int>(record.size())));
        if (!member.key().starts_with(prefix)) continue;
        damageTree(*member, random);
        --edits;
    }
    // Shows at most 600 characters of the difference, and flushes them before the game can crash
    // on the record.
    fmt::print("  {:.600}\n", textOf(Tree::diff(SOUND, record)));
    std::fflush(stdout);
    const std::string text = random.chance(5) ? damageBytes(textOf(record), random) : textOf(record);

    bool stored = false;
    Game game({.seed = seed, .boot = [&](World&) {
                   // Only the first start stores the damaged record. A restart during play goes on
                   // from what the game itself has saved.
                   if (!std::exchange(stored, true))
                       MyWork::savePref(GameData::savePath, MyWork::ango(text, settings.saveKey, settings.saveIv));
               }});
    Monkey monkey(game, seed);
    monkey.mindsLooks = false;
    monkey.goHome();
    GameMainRequests::setBattleMode(static_cast<BattleMode>(random.range(1, 4)), 429);
    game.open(screen);
    if (GameData::LOAD_ERROR) fmt::print("  refused: {}\n", game.log.front());
    // A refused record leaves little of the damage to play through, so its run is short.
    monkey.play(GameData::LOAD_ERROR ? 5 : 150);
}

void fuzzAccount(std::uint64_t seed, Random& random) {
    Game game({.seed = seed, .boot = [&](World&) {
                   const std::string path = MyWork::getDPathCache("rqed63549.gzz");
                   const Tree account{{"userid", "1"}, {"userp", "0123456789abcdef"}, {"username", "Alice"}};
                   // The damage is done before ango, so the file still opens and the broken JSON
                   // reaches the reader. In half the cases the stored bytes are damaged as well,
                   // which tests the step before that.
                   MyWork::saveD(path,
                                 MyWork::ango(damageJson(account, random), settings.defaultKey, settings.defaultIv));
                   if (random.chance(50)) return;
                   // The file is read to its end before the next line opens it for writing,
                   // because opening it that way empties it.
                   const std::string bytes(std::istreambuf_iterator<char>(std::ifstream(path).rdbuf()), {});
                   std::ofstream(path) << damageBytes(bytes, random);
               }});
    Monkey(game, seed).goHome();
    if (GameData::LOAD_ERROR) fail("a bad account file switched saving off");
}

void fuzzAnswers(std::uint64_t seed, Random& random) {
    // One answer carries the fields for every kind of request, so it does not matter which request
    // draws it.
    const Tree sound{
        {"id", 0},           {"retry", 0},
        {"userid", "7"},     {"userpass", "p"},
        {"rank", 12},        {"num", 600},
        {"rankresultok", 0}, {"top", "Ann\t3\t0\t0\t0\t900\t1001\t1\t0\t0\nTester\ttester\t0\t0\t0\t1\t1000\t0\t0\t0"}};
    // Declared before the game, so it is destroyed after it: the game holds a pointer to this web
    // through the setup.
    ScriptedWeb web;
    // About half the answers stay sound, so the game also gets past its first request and meets
    // nonsense later on.
    for (int i = 0; i < 50; ++i) web.answer(random.chance(50) ? textOf(sound) : damageJson(sound, random));
    DriverSetup setup = web.setup();
    setup.seed = seed;
    // One case in five starts with no record, which leads to the name screen and the enrolment
    // request handled below.
    Game game(random.chance(20) ? setup : savedWith({}, setup));
    Monkey monkey(game, seed);
    monkey.mindsLooks = false;
    game.seconds(0.2f);
    if (game.scene() == GameScene::NAME) {
        game.type("Alice").key(Key::ENTER).seconds(0.5f);
        return;
    }
    game.open(GameScene::RANKING);
    monkey.play(10);
    monkey.goHome();
}

void fuzzRequests(std::uint64_t /*seed*/, Random& random) {
    using namespace server::testing;
    // These four are made once, in this order, and shared by all cases. The driver must come
    // first, since its start fills in settings.rankingUrl, from which the client takes its port.
    static Driver host;
    static const Client client{portOf(settings.rankingUrl)};
    static const Player bystander = client.enrol("Bystander");
    static const Player player = client.enrol("Mallory");

    const std::array forms{player.scoreForm(random.below(1000)), player.listForm(1, 30),
                           player.form({{"mode", "getrank"}}), player.form({{"mode", "checkresult"}, {"all", "1"}}),
                           Fields{{"mode", "entry"}, {"name", "Eve"}}};
    Fields form = anyOf(forms, random);
    const char* script = form.contains("name") ? "name.php" : "ranking.php";
    // Picks where the damage goes: 0 is a single field's value, 1 the finished form text, 2 the
    // whole request. The value refers into form, so it has to be edited before formText reads it.
    const int layer = random.below(3);
    std::string& value = std::next(form.begin(), random.below(static_cast<int>(form.size())))->second;
    if (layer == 0) value = damageBytes(value, random);
    std::string request = postText(script, layer == 1 ? damageBytes(formText(form), random) : formText(form));
    if (layer == 2) request = damageBytes(request, random);

    const Answer answer = Wire(client.port).send(request).hangUp().answer();
    if (answer.status >= 500) fail("the server answered {}", answer.status);
    // Ranking answers carry an id. One without it makes at throw, which fails the case too.
    if (!answer.body.empty() && answer.status != 206 && answer.json().at("id") == 2) fail("the server banned a player");
    // The bystander sends the highest level after every case, so a damaged request that spoils the
    // ranking for others shows up here.
    if (client.submit(bystander, GameData::MAXLV) != 1) fail("the bystander lost first place");
}

// Each case gets a generator made from its own seed, and the seeds count up: "save 3 40" runs 40,
// 41 and 42. To repeat the last of them alone, run "save 1 42". The monkey takes the whole count
// as a single run, without the alarm.
void fuzz(const std::string& target, long count, std::uint64_t seed) {
    if (target == "monkey") {
        for (const auto& [scene, inputs] : runMonkey(count, seed)) fmt::print("{:>12} {}\n", scene, inputs);
        return;
    }
    const std::map<std::string, void (*)(std::uint64_t, Random&)> targets{
        {"save", fuzzSave}, {"account", fuzzAccount}, {"answers", fuzzAnswers}, {"requests", fuzzRequests}};
    if (!targets.contains(target)) fail("there is no target '{}'", target);
    for (; count > 0; --count, ++seed) {
        fmt::print("seed {}\n", seed);
        std::fflush(stdout);
        // A new alarm replaces the one before, so the time limit is for each case and not for the
        // whole run.
        alarm(SECONDS_BEFORE_A_HANG);
        SeededRandom random(seed);
        targets.at(target)(seed, random);
    }
}

}  // namespace
}  // namespace quib

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    try {
        if (argc < 3 || argc > 4) quib::fail("usage: quib-fuzz monkey|save|account|answers|requests COUNT [SEED]");
        // A count or seed that is no number makes the conversion throw, which ends in the message
        // below and exit code 1. The seed is 1 when none is given.
        quib::fuzz(argv[1], std::stol(argv[2]), argc > 3 ? std::stoull(argv[3]) : 1);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quib-fuzz: {}\n", error.what());
        return 1;
    }
}
