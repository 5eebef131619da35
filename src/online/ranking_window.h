#pragma once

#include <array>

#include "engine/scroll_view.h"
#include "foundation/effects/scale_effects.h"
#include "foundation/scene_machine.h"
#include "foundation/wait_timer.h"
#include "online/ranking_window_line.h"
#include "online/simple_ranking.h"

namespace quib::Home {

/// The ranking screen. In one pass it submits the best level, fetches the two lists and pays what is due. A failed
/// exchange never stops the pass: the lists of the last visit are in the saved record.
class RankingWindow : public Component {
public:
    enum class Scene {
        NONE,
        IN,
        ADDSCORE,
        SENDINIT,
        RECEIVEWAIT,
        SENDINIT2,
        RECEIVEWAIT2,
        SET,
        RESULT,
        MERIT_INFO,
        WAIT,
        OUT,
        END
    };

    static constexpr int TOP_LINES = 30;
    /// How many ranks the second list reaches above and below the player's.
    static constexpr int NEIGHBOURS = 10;
    static constexpr int MY_LINES = 2 * NEIGHBOURS + 1;
    /// How long the window takes to open, and to close.
    static constexpr float TRANSITION_SECONDS = 0.2f;

    using Component::Component;

    Ref<Text> text_stageName;
    Ref<Text> text_rankingName;
    Ref<Text> text_entryNum;
    Ref<Text> text_name;
    Ref<Text> text_score;
    Ref<Text> text_rank;
    std::array<Ref<RankingWindowLine>, TOP_LINES> line_top;
    std::array<Ref<RankingWindowLine>, MY_LINES> line_my;
    Ref<ScrollView> scroll_my;
    Ref<GOEffectFadeOutNormalToThin> ef_out;

    void init(int ranking_index) { rankingIndex = ranking_index; }
    void start() override;
    void update(float dt) override;

    void button_cancel();
    /// The exchanges are over, and the player may close the window.
    bool isWaiting() const { return machine_.is(Scene::WAIT); }
    bool isEnd() const { return machine_.scene == Scene::END; }

private:
    using Entry = SimpleRankingData::RankingData;

    SimpleRankingData& account() const { return gd->sd.rankData; }
    Entry& entry() const { return account().rankData[rankingIndex]; }
    void changeScene(Scene wanted) { machine_.change(wanted); }
    void sceneInit(Scene entered);
    void sceneTask(Scene current);

    void submitScore();
    /// Sends the best hero's level, and waits in `ADDSCORE` for the placing.
    void sendBest();
    /// Once the exchange has ended, notes how, and asks for the next scene. True when there is an answer to read.
    bool receive(Scene next);
    void takePlacing();
    void showLists();
    void checkReward();
    void awaitReward();
    void makeRankResult();
    void announceMerits();
    void tell(const Phrase& message) const;

    void setNoData();
    void setData(const Entry& shown);

    Ref<GameData> gd;
    int rankingIndex = -1;
    SimpleRanking rCGI;
    Ref<Node> ob_loading;
    SceneMachine<Scene> machine_;
    WaitTimer wait_;
    /// The score that is being submitted, or 0 while the visit only asks for the rank.
    int score_hold = 0;
    /// The server has placed the player in this visit. Until then the stored rank is an earlier visit's, which no
    /// later exchange makes right, so it pays nothing.
    bool placed_ = false;
};

}  // namespace quib::Home
