#include "state/game_data.h"

#include <algorithm>
#include <utility>

#include "engine/error.h"
#include "engine/kept_file.h"
#include "engine/world.h"
#include "foundation/settings.h"
#include "state/json.h"
#include "state/requests.h"

namespace quib {
namespace {

constexpr int PLATFORM_FRAME_RATE = -1;
constexpr int LITE_FRAME_RATE = 30;
/// The canvas above every screen.
constexpr const char* NOTICE_CANVAS = "BannerCanvas";

/// Holds a flag up for as long as it lives, however its scope is left.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    Raised(const Raised&) = delete;
    ~Raised() { flag_ = false; }

private:
    bool& flag_;
};

/// Refuses a record that cannot be played, and closes up the empty places of one that can, so that no screen meets one.
void makePlayable(SaveData& sd) {
    if (sd.brave.empty()) fail("it has no hero");
    const int active = sd.braveActiveIndex;
    if (active < 0 || active >= std::ssize(sd.brave) || !sd.brave[active]) fail("its box has no hero {}", active);
    sd.braveActiveIndex -= static_cast<int>(std::count(sd.brave.begin(), sd.brave.begin() + active, nullptr));
    std::erase(sd.brave, nullptr);

    for (const auto& hero : sd.brave) {
        if (!CharacterData::isBraveID(hero->ID)) fail("it has a hero of the unknown type {}", hero->ID);
        if (!hero->cData || hero->cData->para.empty()) fail("it has a hero without parameters");
    }

    if (!sd.minid_party.empty() && !sd.minid_party[0]) sd.minid_party[0] = sd.brave[sd.braveActiveIndex]->cData;
    std::erase(sd.minid_party, nullptr);
    if (sd.minid_data) std::erase(sd.minid_data->enemys, nullptr);
}

std::optional<SaveData> readRecord(const std::string& text) {
    return Json::JsonMapper::ToObject<SaveData>(MyWork::trimSuper(text), makePlayable);
}

/// A kept file's path as a message box shows it: the folder on one line, the name on the next.
std::string shownPath(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash + 1) + "\n" + path.substr(slash + 1);
}

std::string levelText(const CharacterData& hero) {
    return std::to_string(hero.getPara(CharacterData::Para::LV));
}

/// The level that a guard text vouches for; nothing when the text is damaged.
std::optional<int> guardedLevel(const std::string& proof) {
    try {
        return MyWork::parseInt(MyWork::trimSuper(MyWork::hukugo(proof, settings.guardKey, settings.guardIv)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

GameData::GameData(Node& node, const std::function<void()>& start_banner) : Component(node), s(node.add<MySound>()) {
    node.survivesSceneLoad = true;
    w.setAngo32(settings.saveKey, settings.saveIv);
    // A stored record overrides these three.
    SaveData::english = !MyWork::japanese();
    SaveData::angoJp = Slots<std::string>(settings.passCodesJp.begin(), settings.passCodesJp.end());
    SaveData::angoEn = Slots<std::string>(settings.passCodesEn.begin(), settings.passCodesEn.end());

    s.init();
    MyWork::changeFramerate(PLATFORM_FRAME_RATE);
    s.seLoad2({"quib1", "quib2", "quib3", "ok", "select", "cancel", "ulock"});
    if (start_banner) start_banner();

    initValue();
    load();
    initShow();

    s.setVolumeBgm(sd.volumeBgm);
    s.setVolumeSe(sd.volumeSe);
    if (sd.liteMode) MyWork::changeFramerate(LITE_FRAME_RATE);
    upQuestStockNum();
    bringUpToDate();
}

GameData& GameData::find() {
    return world().find("GameData").get<GameData>();
}

void GameData::initValue() {
    addBrave(makeNewBraveData(BraveID::BRAVE));
    sd.home_orb.fill(0);
    sd.questData.fill(QuestSaveData{});
}

void GameData::load() {
    loadNow = true;
    if (DEBUG) return loadDebugRecord();
    // Read first: the store may find itself damaged at this read, and put a fresh one in its place.
    const std::string entry = MyWork::loadPref(savePath);
    tellKeptStores(loadEntry(entry));
}

bool GameData::loadEntry(const std::string& entry) {
    if (entry.empty()) {
        loadNow = false;
        save();
        return false;
    }
    std::optional<SaveData> stored;
    try {
        stored = readRecord(MyWork::hukugo(entry, w.getSetAngoKey(), w.getSetAngoIV()));
    } catch (const std::exception& error) {
        Json::JsonMapper::reportLoadError(error);
    }
    if (!stored) {
        keepUnreadableRecord(entry);
        return false;
    }
    sd = std::move(*stored);
    saveGuard_load();
    loadNow = false;
    return true;
}

void GameData::keepUnreadableRecord(const std::string& entry) {
    const std::string& folder = world().folders.data;
    std::string kept;
    try {
        // A start that could not save over it has kept it already.
        if (auto copy = KeptFile::findCopy(folder, "record", "unreadable", ".txt", entry)) {
            kept = std::move(*copy);
        } else {
            kept = KeptFile::freePath(folder, "record", "unreadable", world().clock.now(), ".txt");
            MyWork::saveBytes(kept, entry);
        }
    } catch (const std::exception& error) {
        // The entry stays as it is for the next start, which tries again.
        logLine("The unreadable record cannot be kept elsewhere, so this run will not be saved: {}", error.what());
        return tell({"セーブデータを読み込めませんでした。今回のプレイは保存されません。",
                     "The saved game could not be read, and this run will not be saved."});
    }
    KeptFile::noteKept(kept);
    logLine("The unreadable record is kept in {}.", kept);
    tell({"セーブデータを読み込めなかったため、新しくはじめます。古いデータはこちらに残してあります：\n" +
              shownPath(kept),
          "The saved game could not be read, so a new game begins. The old record is kept in\n" + shownPath(kept)});
    loadNow = false;
    save();
}

void GameData::tellKeptStores(bool goes_on) {
    const std::string list = MyWork::loadPref(PreferenceStore::KEPT_FILES);
    if (list.empty()) return;
    std::string shown;
    for (const std::string& path : MyWork::split2(list, "\n")) shown += (shown.empty() ? "" : "\n") + shownPath(path);
    // Before what the load itself had to say.
    notices.insert(notices.begin(),
                   goes_on
                       ? Phrase{"保存ファイルが壊れていたため、読めたところから続けます。古いファイルはこちらに"
                                "残してあります：\n" +
                                    shown,
                                "The save file was damaged, so the game goes on from what could be read of it. The "
                                "old file is kept as\n" +
                                    shown}
                       : Phrase{"保存ファイルが壊れていたため、新しくはじめます。古いファイルはこちらに残してあり"
                                "ます：\n" +
                                    shown,
                                "The save file was damaged, so a new game begins. The old file is kept as\n" + shown});
    keptStoresShown = false;
}

void GameData::forgetKeptStores() {
    try {
        MyWork::deletePref(PreferenceStore::KEPT_FILES);
    } catch (const std::exception& error) {
        logLine("The next start will tell of the kept store again: {}", error.what());
    }
}

void GameData::loadDebugRecord() {
    if (auto stored = readRecord(MyWork::loadText("usersave/usersave.dat").value_or(""))) sd = std::move(*stored);
}

void GameData::initShow() {
    LvRequests::setLevel(getLv());
    MaoBarRequests::init(getBraveData().getBraveID(), sd.sindo);
}

void GameData::save() {
    if (loadNow || DEBUG) return;
    const Raised saving(saveNow);
    saveGuard_save();
    try {
        w.savePrefAngo(savePath, Json::JsonMapper::ToJson(sd));
        saveRefused = false;
    } catch (const std::exception& error) {
        // A full disk or a locked store: the stored record stays whole, and play goes on.
        logLine("The game cannot be saved: {}", error.what());
        // The save at the quit notice is the last one, and is told of even when an earlier one was.
        if (world().isQuitting()) {
            return tell({"終了するときにゲームを保存できませんでした。次は最後に保存したところから続きます。",
                         "The game could not be saved as it closed. Next time it goes on from the last save."});
        }
        if (std::exchange(saveRefused, true)) return;
        tell({"ゲームを保存できませんでした。次の保存のときにもう一度ためします。",
              "The game could not be saved. It will try again at the next save."});
    }
}

void GameData::saveGuard_save() {
    for (const auto& hero : sd.brave) {
        CharacterData& c = *hero->cData;
        c.nameMemo2 = MyWork::ango(levelText(c), settings.guardKey, settings.guardIv);
        c.nameMemo4 = MyWork::hash(levelText(c), settings.guardSalt);
    }
}

void GameData::saveGuard_load() {
    for (const auto& hero : sd.brave) {
        const CharacterData& c = *hero->cData;
        // Written before there was a guard.
        if (c.nameMemo2.empty()) continue;
        if (guardedLevel(c.nameMemo2) != c.getPara(CharacterData::Para::LV)) {
            sd.secret = true;
            return;
        }
        if (!c.nameMemo4.empty() && c.nameMemo4 != MyWork::hash(levelText(c), settings.guardSalt)) return;
    }
}

/// Older versions counted these wins without setting the flags that go with them now.
void GameData::bringUpToDate() {
    using PassCode = SaveData::PassCode;
    if (sd.minid_clearNum >= 1) sd.ango[PassCode::CAVE] = true;
    if (sd.kill_daimao_num >= 1) {
        sd.ango[PassCode::DAIMAO] = true;
        sd.daimao_questComp = true;
    }
    if (sd.kill_velmo_num >= 1) {
        sd.ango[PassCode::VELMO] = true;
        if (!sd.velmo_questComp) sd.daimao_questComp = sd.velmo_questComp = true;
    }
}

void GameData::debugText(const std::string& text) {
    if (!text_debug_text) return;
    text_debug_text->setText(text);
    text_debug_text->node().show();
}

void GameData::tell(const Phrase& notice) {
    notices.push_back(notice);
}

void GameData::update(float) {
    if (Node* canvas = notices.empty() ? nullptr : world().root().findDescendant(NOTICE_CANVAS)) {
        for (const Phrase& notice : notices) InfoWindow::makeOK(notice, *canvas);
        notices.clear();
        // Only now has the player been told, so a run that ends before this frame tells again at the next start.
        if (!std::exchange(keptStoresShown, true)) forgetKeptStores();
    }
    const bool android = world().device.platform == Device::Platform::ANDROID;
    if (android && !saveNow && world().input.isHeld(Key::BACK)) world().requestQuit();
}

}  // namespace quib
