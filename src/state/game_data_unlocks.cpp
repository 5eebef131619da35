/*
 * Names the functions that can be unlocked and announces new unlocks in one window, which can
 * carry a function's name, the story's message or both.
 */
#include <iterator>

#include "engine/world.h"
#include "state/game_data.h"
#include "state/requests.h"
#include "state/safe_math.h"

namespace quib {

std::string GameData::getUnlockFunctionStr(UnlockFunction function) {
    static const Phrase names[] = {
        {"ﾒﾆｭｰ戦士の塔", "Menu Tower"},
        {"ﾒﾆｭｰ猛者の洞窟", "Menu Cave"},
        {"ﾒﾆｭｰ知識の酒場", "Menu Pub"},
        {"ﾒﾆｭｰお店", "Menu Shop"},
        {"ﾒﾆｭｰ新勇者", "Menu New Brave"},
        {"ﾒﾆｭｰ歴代勇者", "Menu Brave Box"},
        {"ﾒﾆｭｰﾗﾝｷﾝｸﾞ", "Menu Ranking"},
        {"ﾗｯｷｰﾀｯﾌﾟ", "Lucky tap"},
        {"ｺﾞｯﾄﾞﾀｯﾌﾟ", "God tap"},
        {"ﾗｯｷｰ時間", "Lucky time"},
        {"ゴッド時間", "God time"},
        {"女神の祝福", "Goddess time"},
        {"女勇者", "Girl brave"},
        {"ペンギン勇者", "Penguin brave"},
        {"女勇者の特能習得", "Learn Girl brave ability"},
        {"ﾍﾟﾝｷﾞﾝ勇者の特能習得", "Learn Penguin brave ability"},
    };
    const auto index = static_cast<int>(function);
    // The table is indexed by the enum's numeric value, so its rows must stay in the enum's order.
    // A value outside the table gives an empty string, which showUnlockFunction takes to mean that
    // no function was unlocked.
    return index >= 0 && index < std::ssize(names) ? names[index].str() : std::string();
}

void GameData::showUnlockFunction(const std::string& text, bool story_unlocked) {
    std::string message;
    // Saving, the unlock sound and the menu bar request belong to a function alone; a story unlock
    // by itself skips them.
    if (!text.empty()) {
        save();
        seUnlock();
        MenuBarRequests::upShow();
        message = Phrase{"<次の機能がｱﾝﾛｯｸ!>\n", "<Unlocked function!>\n"}.str() + text;
    }
    if (story_unlocked) {
        message += Phrase{"\nストーリーが解放されました！", "Unlocked Story!"}.str();
        storyNew = true;
    }
    InfoWindow::makeOK(message, world().find("CanvasHome"));
    se("notice");
}

void GameData::addStoryShowNum(int id) {
    sd.story_showNum[id] = safeAdd(getStoryShowNum(id), 1);
}

}  // namespace quib
