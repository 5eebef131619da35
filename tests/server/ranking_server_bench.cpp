#include <benchmark/benchmark.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <optional>
#include <random>

#include "client.h"
#include "server/database.h"
#include "server/ranking_server.h"
#include "server_process.h"

namespace quib::server::testing {
namespace {

constexpr int CONNECTIONS = 8;
constexpr int REQUESTS_A_CONNECTION = 2500;
constexpr int TOP_SCORE = 1'000'000;

/// A `quib-server` of its own process, so that its memory can be told from ours, with a ranking already full.
class CrowdedServer {
public:
    explicit CrowdedServer(int entrants) : entrants_(entrants) {
        const std::string db = folder_.file("ranking.db");
        password_ = Client{portOf(RankingServer({.dbFile = db}).url())}.enrol("First").password;
        fill(db);
        process_.emplace(std::vector<std::string>{"--db", db});
        client_.port = portOf(process_->firstLine());
    }

    int entrants() const { return entrants_; }
    const Client& client() const { return client_; }
    Player player(int number) const { return {std::to_string(number), password_}; }

    int terminate() { return process_->stop(SIGTERM); }

    double peakMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", process_->pid()));
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes * 1024 / 1e6;
    }

private:
    /// Copies the first account's password to all the others; registering them one by one would take minutes.
    void fill(const std::string& db) const {
        Database database(db);
        database.execute("PRAGMA journal_mode = OFF");
        Statement(database, R"(
            WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?1)
            REPLACE INTO accounts
            SELECT n, format('ゆうしゃ%07d', n), (SELECT password_hash FROM accounts WHERE id = 1),
                   1 + abs(random() % ?2), n, 1000, 3, 2, 1, 739000, 1, NULL
            FROM numbers)")
            .change(entrants_, TOP_SCORE);
    }

    int entrants_;
    ScratchFolder folder_;
    std::string password_;
    std::optional<ServerProcess> process_;
    Client client_;
};

/// Kept from one benchmark to the next, because filling it takes longer than measuring it.
std::unique_ptr<CrowdedServer> crowded;

void prepare(const benchmark::State& state) {
    const auto entrants = static_cast<int>(state.range(0));
    if (!crowded || crowded->entrants() != entrants) crowded = std::make_unique<CrowdedServer>(entrants);
}

/// Posts what `makeForm` makes of a random player and a random rank.
template <class MakeForm>
void measure(benchmark::State& state, MakeForm makeForm) {
    std::mt19937 random(state.thread_index());
    std::uniform_int_distribution anyone(1, crowded->entrants());
    for (auto _ : state) {
        const Player player = crowded->player(anyone(random));
        if (crowded->client().ranking(makeForm(player, anyone(random))).status != 200) {
            state.SkipWithError("a request was not served");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) state.counters["server_peak_MB"] = crowded->peakMegabytes();
}

void serverLists(benchmark::State& state) {
    measure(state, [](const Player& player, int rank) { return player.listForm(rank, rank + 29); });
}

/// Every score is a new best, so each is written and moves its entrant.
void serverSubmissions(benchmark::State& state) {
    static std::atomic<int> best = TOP_SCORE;
    measure(state, [](const Player& player, int) { return player.scoreForm(++best); });
}

/// From SIGTERM to the exit, with a client that has connected and says nothing.
void serverTerminate(benchmark::State& state) {
    const Wire silent(crowded->client().port);
    crowded->client().rank(crowded->player(1));
    for (auto _ : state) {
        if (crowded->terminate() != 0) state.SkipWithError("the server did not stop cleanly");
    }
    crowded.reset();
}

/// What the embedded server adds to a first start of the game.
void serverStartAndStop(benchmark::State& state) {
    for (auto _ : state) {
        const ScratchFolder folder;
        const RankingServer server({.dbFile = folder.file("ranking.db")});
    }
}

void onCrowdedServer(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("entrants")->Setup(prepare)->UseRealTime()->Unit(benchmark::kMillisecond);
}

void underLoad(benchmark::internal::Benchmark* benchmark) {
    benchmark->Apply(onCrowdedServer)->Threads(CONNECTIONS)->Iterations(REQUESTS_A_CONNECTION);
}

BENCHMARK(serverStartAndStop)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(serverLists)->Apply(underLoad)->Arg(10'000);
BENCHMARK(serverSubmissions)->Apply(underLoad)->Arg(10'000);
BENCHMARK(serverLists)->Apply(underLoad)->Arg(1'000'000);
BENCHMARK(serverSubmissions)->Apply(underLoad)->Arg(1'000'000);
BENCHMARK(serverTerminate)->Apply(onCrowdedServer)->Arg(1'000'000)->Iterations(1);

}  // namespace
}  // namespace quib::server::testing
