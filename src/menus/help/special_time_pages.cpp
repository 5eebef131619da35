/*
 * Builds the help pages for the three special times that start from a bar on the home screen. A
 * page is a title, a text in two languages and a function that draws its picture. Lucky and god
 * time share one plan: what to tap, what to leave alone, and the bar that starts it. The helpers
 * draw that plan from a picture, a sky colour and a gain. Goddess time has its own first page and
 * no storm page.
 */
#include "menus/help/illustration.h"
#include "menus/help/page_sets.h"

namespace quib::Help {
namespace {

// The storm cloud is the same picture in lucky and god time, so `stormWarning` takes only the good
// picture as a parameter.
constexpr const char* STORM = "img/home/danger";
/// A row of the quest table.
constexpr int BONUS_QUEST = 253;

// The sky goes in first, and the rays lie over it at 0.3 alpha so that its colour still shows
// through.
void rays(Node& stage, Color sky) {
    ui::fill(stage, {{}, STAGE}, sky);
    ui::picture(stage, "img/home/rays", {{}, {760, 760}}).color.a = 0.3f;
}

/// The page about the bar that starts a special time.
Page invitation(const Phrase& wording, const char* picture, ui::Tone tone) {
    return {{"1日に何度かのお楽しみ", "A few times a day"},
            {"毎日ちがう時刻に、このバーが1時間だけ\nホーム画面に現れます。タップでスタート！\n遊べるのは、バー1本につ"
             "き1回です。",
             "This bar comes to the home screen at different times each day, and stays for an hour at most.\nTap it to "
             "start. Each bar is good for one go."},
            [=](Node& stage) {
                // This runs after the builder has returned. The `=` copies the wording although it
                // came in by reference, because the callers pass temporaries that are gone by
                // then.
                scenery(stage, "img/story/back/meadow", 0.15f);
                figure(stage, "Sprites/brave1_2", {0, -56}, 220);
                Node& strip = dummyButton(stage, wording, {.at = {0, 110}, .size = {500, 80}, .tone = tone});
                // The ends of the 500-wide strip are at -250 and 250. A picture of 92 around 216
                // reaches 262, so it juts out by 12.
                for (const float x : {-216.0f, 216.0f}) icon(strip, picture, {x, 2}, 92);
                finger(stage, {140, 80});
            }};
}

// Finger, gain and the right-hand picture belong together: if one moves, move the others.
// `picture` and `gain` are captured as bare pointers, so they must outlive the page, as the
// callers' string literals do.
Prefab harvest(const char* picture, Color sky, const char* gain) {
    return [=](Node& stage) {
        rays(stage, sky);
        figure(stage, "Sprites/brave1_2", {0, -30}, 240);
        // The first point names its type because the loop takes the list's type from it; the bare
        // braces then follow.
        for (const Vec2 at : {Vec2{-200, 90}, {-180, -80}, {180, 20}}) figure(stage, picture, at, 116);
        note(stage, gain, {180, 116}, 54, ui::GOLD);
        finger(stage, {190, 0});
    };
}

Page stormWarning(const char* picture, Color sky) {
    return {{"雷雲にさわらないで！", "Mind the storms!"},
            {"雷雲をタップすると、その場でおしまいです。\n放っておけば、すぐに消えます。\nそれまでに上がったレベルは減"
             "りません。",
             "Tap a storm cloud and it is all over at once. Leave it alone and it soon drifts off.\nYou always keep "
             "the levels you have won."},
            [=](Node& stage) {
                rays(stage, sky);
                lineUp(stage, 30, 170, {{picture, {"タップ！", "Tap!"}}, {STORM, {"さわらない！", "Hands off!"}}});
                // The tick and the cross are placed by hand beside the two pictures. They do not
                // follow when the numbers given to `lineUp` change.
                icon(stage, "img/home/success", {-70, -30}, 70);
                icon(stage, "img/home/failure", {214, -30}, 70);
            }};
}

}  // namespace

// The "x20" on the picture repeats the 20 taps of the text. Both are typed by hand and must change
// together, as must "x100" in god time.
Pages luckyTimePages() {
    constexpr const char* CLOVER = "img/home/lucky";
    constexpr Color SKY = Color::hex(0x1d6fa8);
    return {{{"クローバーをタップ！", "Tap the clovers!"},
             {"15秒ちょっとの間、クローバーが次々に\n現れます。1つでタップ20回ぶんのレベル！\n消えてしまう前に、どんど"
              "んタップしましょう。",
              "For 15 seconds or so, clovers pop up all around your brave. Each is worth 20 taps!\nCatch them before "
              "they vanish."},
             harvest(CLOVER, SKY, "x20")},
            stormWarning(CLOVER, SKY),
            invitation({"ラッキー時間！ タップ！", "Lucky time! Tap here!"}, CLOVER, ui::Tone::USUAL)};
}

Pages godTimePages() {
    constexpr const char* SUN = "img/home/god";
    constexpr Color SKY = Color::hex(0xc8502a);
    return {{{"お日さまをタップ！", "Tap the suns!"},
             {"15秒ちょっとの間、お日さまが次々に\n現れます。1つでタップ100回ぶんのレベル！\nめったにないチャンス、指の"
              "準備はいいですか？",
              "For 15 seconds or so, suns pop up all around your brave. Each is worth 100 taps!\nThis does not come "
              "often. Finger ready?"},
             harvest(SUN, SKY, "x100")},
            stormWarning(SUN, SKY),
            invitation({"ゴッド時間！ タップ！", "God time! Tap here!"}, SUN, ui::Tone::MAIN)};
}

Pages goddessTimePages() {
    constexpr const char* GODDESS = "img/home/goddess";
    return {{{"ボーナスクエストの雨", "A shower of bonus quests"},
             {"1分間、女神が3秒ごとにボーナスクエストを\nとどけてくれます。カードが満タンだと\n受け取れないので、どんど"
              "ん挑戦しましょう！",
              "For one minute, the goddess sends a bonus quest every 3 seconds.\nShe needs room to put them down, so "
              "play them as they come!"},
             [](Node& stage) {
                 // The colour stands here and not in a constant, because no other goddess page
                 // paints a sky.
                 rays(stage, Color::hex(0xc878b8));
                 figure(stage, GODDESS, {-150, 0}, 280);
                 questCard(stage, BONUS_QUEST, {70, 70});
                 questCard(stage, BONUS_QUEST, {180, -76});
             }},
            invitation({"女神の祝福！ タップ！", "Goddess time! Tap here!"}, GODDESS, ui::Tone::MAGIC)};
}

}  // namespace quib::Help
