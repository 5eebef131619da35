#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/node.h"
#include "engine/services.h"
#include "engine/sprite.h"

namespace quib {

class Animator;
class Button;
class Text;

/// The utility object. An instance holds a cipher pair and one web request; everything else is static.
class MyWork {
public:
    // Grid positions and the maze (my_work_maze.cpp)

    enum class Direction { DOWN, LEFT, UP, RIGHT };

    /// One step in a direction: on a grid, where y grows downward, and on the screen, where it grows upward.
    struct Dir {
        static int x(Direction direction);
        static int y(Direction direction);
        static int xUI(Direction direction) { return x(direction); }
        static int yUI(Direction direction) { return -y(direction); }
    };

    /// A cell of a grid. One that may be absent is a `std::optional`.
    struct TilePos {
        int x = 0;
        int y = 0;

        TilePos() = default;
        TilePos(int x, int y) : x(x), y(y) {}
        /// The neighbour of (x, y).
        TilePos(int x, int y, Direction direction) : x(x + Dir::x(direction)), y(y + Dir::y(direction)) {}
        bool operator==(const TilePos&) const = default;

        /// Both are false when either cell is absent.
        static bool op_Equality(std::optional<TilePos> p, std::optional<TilePos> p2) { return p && p2 && *p == *p2; }
        static bool op_Inequality(std::optional<TilePos> p, std::optional<TilePos> p2) { return p && p2 && *p != *p2; }
    };

    /// Indexed [x][y].
    using Grid = std::vector<std::vector<int>>;

    /// A maze of 0 (wall) and 1 (floor), grown inward from the border.
    static Grid makeMero(int ww, int hh, Random& random);
    static Grid makeMeroJagged(int ww, int hh, Random& random) { return makeMero(ww, hh, random); }
    static void makeMero_sub(TilePos cell, Grid& grid, std::vector<TilePos>& starts, Random& random);

    template <class T>
    static void initJaggedArray(std::vector<std::vector<T>>& rows, int length) {
        for (auto& row : rows) row.assign(static_cast<std::size_t>(length), T{});
    }

    // Texts and tables (my_work_text.cpp). Lengths count 16-bit units, and no cut goes through a character.

    /// Indexed [row][column]; a cell that its line did not supply is absent.
    using Table = std::vector<std::vector<std::optional<std::string>>>;

    static std::string loadRText(const std::string& path);
    static Table loadRTextData(const std::string& path, std::string_view kugiri = ",");
    /// The trimmed pieces between occurrences of the separator's first character; empty ones stay.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    /// The trimmed pieces between occurrences of the whole separator; empty ones go.
    static std::vector<std::string> split2(std::string_view text, std::string_view separator);
    static std::string trim(std::string_view text);
    /// The text without its control characters, the cipher's padding among them.
    static std::string trimSuper(std::string_view text);
    /// The width in half-width units.
    static int lengthB(std::string_view text);
    /// The longest prefix that is no wider than the limit.
    static std::string strCut(std::string_view text, int width);
    /// Pieces of n units, and a last one with the rest, which may be empty.
    static std::vector<std::string> splitNum(std::string_view text, int n);
    /// Word-wrapped lines, each with a space in front.
    static std::vector<std::string> splitNumEnglish(std::string_view text, int length);
    static std::string zero(int x, int digits);
    /// A decimal 32-bit integer with an optional sign and white space around it; nothing for any other text.
    static std::optional<int> parseInt(std::string_view text);
    static void log(const std::string& text);

    // Numbers, chances and dates (my_work_numbers.cpp)

    /// 0 <= r < x.
    static int random(int x);
    /// 0 <= r <= x.
    static float random(float x);
    /// True x times in a hundred.
    static bool kakuritu(int x);
    /// A rolling counter's next step: the distance's leading power of ten, with its sign.
    static int numUp(int endn, int nown);
    static std::vector<int> sortSmall(std::vector<int> ids, const std::vector<int>& values);
    static std::vector<int> sortBig(std::vector<int> ids, const std::vector<int>& values);
    /// The ids in the stable order of their values: ascending in mode 0, descending in mode 1.
    static std::vector<int> sortBubble(std::vector<int> ids, const std::vector<int>& values, int mode);

    /// The local clock.
    static DateTime now();
    /// "yyyy/MM/dd".
    static std::string getDateTimeStr(DateTime time);
    /// True once a calendar day; `day` remembers which.
    static bool isOverTimeDay(std::string& day);
    /// True when the hours have passed since `moment`, which then becomes now.
    static bool isOverTime(std::string& moment, int hours);
    static DateTime localTimeToJpTime(DateTime time);

    // Cipher and digest (my_work_cipher.cpp)

    /// Base64 of the zero-padded text under Rijndael with 256-bit block and key, in CBC mode.
    static std::string ango(std::string_view d, std::string_view prm_key, std::string_view prm_iv);
    /// The way back, padding included. An error when `d` is not Base64 of whole blocks.
    static std::string hukugo(std::string_view d, std::string_view prm_key, std::string_view prm_iv);
    /// SHA-256 of data + salt, in lowercase hexadecimal.
    static std::string hash(std::string_view data, std::string_view salt);
    static std::string hashToString(std::string_view text);
    static std::string makeKey32();
    static std::string toBase64(std::string_view bytes);
    static std::string fromBase64(std::string_view text);

    /// A plain record as the Base64 of its bytes, and back.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    static std::string classToString(const T& object) {
        return toBase64({reinterpret_cast<const char*>(&object), sizeof object});
    }
    template <class T>
    requires std::is_trivially_copyable_v<T>
    static T stringToClass(std::string_view text) {
        T object;
        decodeInto(text, &object, sizeof object);
        return object;
    }

    /// Starts with the default pair of the settings.
    MyWork();
    void setAngo32(std::string key, std::string iv);
    const std::string& getSetAngoKey() const { return savePrefAngo_key; }
    const std::string& getSetAngoIV() const { return savePrefAngo_iv; }

    // The preference store and files (my_work_storage.cpp)

    static void savePref(std::string_view name, std::string_view text);
    static std::string loadPref(std::string_view name);
    static void deletePref(std::string_view name);
    /// Removes every entry.
    static void deletePref();
    static bool isSaveData(std::string_view name) { return !loadPref(name).empty(); }
    void savePrefAngo(std::string_view name, std::string_view text) const;
    /// With the padding still on; see `trimSuper`.
    std::string loadPrefAngo(std::string_view name) const;

    static std::string getDPathCache(const std::string& name);
    /// Under the data folder on a phone, unchanged elsewhere.
    static std::string getDPath(const std::string& path);
    /// Writes one length-prefixed string. An interrupted write leaves the old file.
    static void saveD(const std::string& path, std::string_view text);
    static std::string loadD(const std::string& path);
    static void saveText(const std::string& path, std::string_view text);
    /// Writes the bytes as they are. An interrupted write leaves the old file, or none.
    static void saveBytes(const std::string& path, std::string_view bytes);
    /// Nothing when the file cannot be read.
    static std::optional<std::string> loadText(const std::string& path);
    static bool isDFile(const std::string& path);
    static void deleteDFile(const std::string& path);
    static bool isDDirectory(const std::string& path);
    static void directory(const std::string& path);
    /// Creates the folders that lead to a file.
    static void directoryAuto(const std::string& path);
    static void saveDmobile(const std::string& path, std::string_view text) { saveD(getDPath(path), text); }
    static std::string loadDmobile(const std::string& path) { return loadD(getDPath(path)); }
    static bool isDFileMobile(const std::string& path) { return isDFile(getDPath(path)); }
    static void directoryMobile(const std::string& path) { directory(getDPath(path)); }

    // Web requests (my_work_web.cpp). Polling before the first `www` is an error.

    /// A routine that waits for a request: call it once a frame until it returns false.
    using Routine = std::function<bool()>;

    void www(const std::string& address, const WebForm& form);
    /// Posts the single field "data".
    void www(const std::string& address, const std::string& data);
    bool wwwIsEnd() const { return request().finished; }
    bool wwwIsError() const { return !request().error.empty(); }
    std::string wwwGetText() const;
    Sprite wwwGetTexture() const;
    /// Runs `wwwYieldTime` on a node of its own, which is gone once the request has finished.
    static Node& wwwYield(std::shared_ptr<const WebRequest> request);
    static Routine wwwYieldTime(std::shared_ptr<const WebRequest> request);
    static bool isNet();
    static bool isWifi();
    static bool isNetPC();

    // Resources, widgets and the device (my_work_engine.cpp)

    using ClickMethod = std::function<void()>;
    using ClickMethodInt = std::function<void(int)>;
    using ClickMethodStr = std::function<void(const std::string&)>;

    /// A window template; empty when missing.
    static Prefab loadR(const std::string& path);
    static Sprite loadRSprite(const std::string& path);
    static const std::vector<Sprite>& loadRSprites(const std::string& path);

    static constexpr Color newColor(int r, int g, int b, float a = 1) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a};
    }
    static constexpr Color newColor(int r, int g, int b, int a) { return newColor(r, g, b, a / 255.0f); }

    /// Each adds one more listener. A bound value goes after a colon in the name that the layout gave the button.
    static void setButtonClick(Button& button, ClickMethod method);
    static void setButtonClick(Button& button, ClickMethodInt method, int value);
    static void setButtonClick(Button& button, ClickMethodStr method, const std::string& value);

    /// A full path is "Base Layer." and the state's name.
    static bool isAnimatorEnd(const Animator& animator, std::string_view name);
    static bool isAnimatorEndFullPath(const Animator& animator, std::string_view full_path);
    static bool isAnimatorState(const Animator& animator, std::string_view full_path);
    static bool isAnimatorStateFullPath(const Animator& animator, std::string_view name);
    /// Completed loops, or -1 in another state.
    static int getAnimatorLoopNum(const Animator& animator, std::string_view name);
    static bool isAnime(const Node& object, std::string_view clip);

    static bool japanese();
    /// Frames a second; 0 or less is the default rate.
    static void changeFramerate(int x);
    /// Opens an http or https address and refuses any other.
    static void browser(const std::string& url);
    /// Draws the memory in use over this frame.
    static void memory();

    static bool hitPointRect(Vec2 point, const Rect& rect) { return rect.contains(point); }
    static Vec2 calcPos2(Vec2 from, Vec2 to, float distance);
    /// Angle 0 points up and 90 to the right.
    static Vec2 calcPosDoDis(Vec2 from, float degrees, float distance);
    static Vec2 getPosDotToFloat(float x, float y) { return {(x - 160) / 100, (240 - y) / 100}; }
    /// The topmost trigger area, or widget, with that tag under a pixel counted from the screen's bottom left.
    static Node* hitRay(Vec2 screen_point, std::string_view layer);
    static Node* hitRayUI(Vec2 screen_point, std::string_view layer);
    static void setTextHeightOnScrollRect(Text& text, Node& content, float min_height);

private:
    static void decodeInto(std::string_view base64, void* object, std::size_t size);
    const WebRequest& request() const;

    std::string savePrefAngo_key;
    std::string savePrefAngo_iv;
    std::shared_ptr<const WebRequest> request_;
};

}  // namespace quib
