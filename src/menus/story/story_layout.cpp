/*
 * Builds the node trees of the story list and of the story player, and wires their buttons and
 * references. Icons and portraits are not built here at once: the components get a recipe and
 * instantiate it when needed. For portraits, that recipe is set by dress, once the story id has
 * decided the scenery and the heroes' look. Text lines and choices are made once with the window
 * and then refilled.
 */
#include "menus/story/story_layout.h"

#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"
#include "home/home_layout.h"
#include "menus/story/scenery.h"
#include "menus/story/story.h"
#include "menus/story/story_select.h"

namespace quib::Story {
namespace {

/// The stage is a little reduced, so that a portrait in an outer place is still whole.
constexpr float STAGE_SCALE = 0.85f;
// Where the portraits' feet stand: just above the text window, whose top edge is at -342 + 268 / 2
// = -208.
constexpr float STAGE_FLOOR = -204;
constexpr Vec2 PORTRAIT{286, 330};

/// The pictures of the balloons, in the order of `Face::balloonName`. The reserved ones show the first.
constexpr std::array<const char*, 9> BALLOONS{"silence", "surprise", "question", "shock", "blush",
                                              "heart",   "note",     "angry",    "sweat"};

Balloon& addBalloon(Node& parent, const std::string& picture) {
    using enum Channel;
    // The lower edge lies at 330 - 16 = 314, so the balloon overlaps the top of the portrait by
    // 16.
    Node& node = ui::picture(parent, "img/story/balloons/" + picture, {{16, PORTRAIT.y - 16}, {124, 124}}).node();
    // The pulse and the tilt turn about a point at the bottom left, not about the middle.
    node.pivot = {0.3f, 0};
    node.hide();
    auto& animator = node.add<Animator>();
    animator.state("wait", 0.55f)
        .loop()
        .track(node, SCALE, {{0, 0.86f}, {0.3f, 1.06f}, {1, 0.86f}})
        .track(node, ROTATION, {{0, 0}, {0.3f, -5}, {1, 0}});
    auto& balloon = node.add<Balloon>();
    balloon.animator = animator;
    return balloon;
}

void buildFace(Node& root, int hero_look) {
    using enum Channel;
    auto& face = root.add<Face>();
    const std::string look = std::to_string(hero_look);
    const std::string cast[]{"Sprites/brave1_" + look, "Sprites/brave2_" + look, "Sprites/brave3_" + look,
                             "img/story/king",         "img/story/princess",     "img/story/lord"};
    // An extra stands in for the reserved pictures.
    face.sprites_face.fill(MyWork::loadRSprite("img/shop/shopkeeper"));
    // Overwrites the first six of the twelve entries, so it must come after the fill. The order of
    // the cast has to match Face::faceName.
    std::ranges::transform(cast, face.sprites_face.begin(), MyWork::loadRSprite);

    Node& body = root.addChild("body");
    face.animator = body.add<Animator>();
    face.animator->state("rest").loop();
    // The body is back on the ground at 0.8, squashed to 0.94, and then straightens to 1. The jump
    // moves the body while breathing works on the picture inside it, so they do not share a node.
    face.animator->state("jump", 0.4f)
        .track(body, Y, {{0, 0}, {0.4f, 56}, {0.8f, 0}, {1, 0}})
        .track(body, SCALE_Y, {{0, 0.9f}, {0.3f, 1.06f}, {0.8f, 0.94f}, {1, 1}});
    face.img_face = ui::picture(body, cast[0], {{}, PORTRAIT});
    face.img_face->node().pivot.y = 0;
    ui::breathe(face.img_face->node());

    for (std::size_t i = 0; i < face.obs_balloon.size(); ++i) {
        // Hung on the root, not on the body, so that a balloon does not jump with the portrait.
        // Indexes 9 to 16 take picture 0.
        face.obs_balloon[i] = addBalloon(root, BALLOONS[i < BALLOONS.size() ? i : 0]);
    }
}

void addChoices(Node& root, TextWindow& window) {
    window.ob_buttonSet = root.addChild("choices");
    for (std::size_t i = 0; i < TextWindow::CHOICES; ++i) {
        // The three rows lie at 244, 162 and 80. Buttons 80 high leave 2 units between them.
        const Vec2 at{0, 244 - 82 * static_cast<float>(i)};
        Button& choice = ui::button(*window.ob_buttonSet, {}, {.at = at, .size = {500, 80}, .tone = ui::Tone::MAGIC})
                             .onClick("button_select", window, &TextWindow::button_select, static_cast<int>(i));
        window.ob_button_select[i] = choice.node();
        window.text_select[i] =
            ui::text(choice.node(), {.at = {0, 3}, .size = {460, 60}, .font = 28, .outlined = true, .wrap = false});
    }
    window.offSelects();
}

TextWindow& addTextWindow(Node& root) {
    Node& panel = ui::panel(root, {{0, -342}, {632, 268}});
    std::array<Ref<Text>, TextWindow::LINES> lines;
    for (float y = 80; auto& line : lines) {
        line = ui::text(panel, {.at = {0, y}, .size = {580, 66}, .font = 24, .align = Align::LEFT, .minFont = 22});
        y -= 74;
    }
    // Must come after the lines are placed, since the constructor takes their positions as the
    // places they return to.
    auto& window = panel.add<TextWindow>(lines);

    window.ob_okuri = panel.addChild("marker", {282, -108});
    Image& arrow = ui::picture(*window.ob_okuri, "ui/arrow", {{}, {36, 36}});
    arrow.color = ui::GOLD;
    arrow.node().rotation = -90;
    ui::bob(*window.ob_okuri);
    addChoices(root, window);
    return window;
}

void addSkipButton(Node& root, Story& story) {
    Button& skip = ui::button(root, {"スキップ", "Skip"}, {.at = {218, 332}, .size = {188, 80}, .font = 26})
                       .onClick("button_skip", story, &Story::button_skip);
    // Moves the words aside for the box on the left.
    ui::caption(skip).node().position.x = 22;
    Node& box = ui::panel(skip.node(), {{-58, 3}, {36, 36}}, ui::Skin::PLATE, ui::INK);
    story.ob_skipOn = ui::picture(box, "img/home/success", {{}, {52, 52}}).node();
}

void buildIcon(Node& root) {
    // The place of the first icon, to which Window::make adds the grid step. A card of 184 by 94
    // leaves gaps of 6 in steps of 190 by 100.
    root.position = {-190, -74};
    root.size = {184, 94};
    auto& icon = root.add<Select::Icon>();
    icon.button = root.add<Button>().onClick("button_tap", icon, &Select::Icon::button_tap);

    ui::panel(root, {{}, root.size}, ui::Skin::CARD, ui::GOLD);
    const Vec2 inside = root.size - Vec2{18, 18};
    // Needs its size from the start, 166 by 76, as addGlimpse scales the backdrop by the width.
    icon.ob_scenery = root.addChild("scenery", {}, inside);
    // Under the band at the top that the number and the "new" mark take, so that they cover no word of it.
    icon.text_title = ui::text(root, {.at = {0, -13}, .size = {inside.x, 47}, .font = 22, .outlined = true});
    icon.text_title->format.lineSpacing = 1.1f;
    icon.ob_lock = ui::panel(root, {{}, root.size}, ui::Skin::ROW);
    ui::picture(*icon.ob_lock, "img/home/lock", {{}, {56, 56}});

    Node& badge = ui::panel(root, {{-76, 34}, {34, 32}}, ui::Skin::PLATE, ui::INK);
    icon.text_number = ui::text(badge, {.font = 22, .color = ui::GOLD});
    icon.ob_new = addNewMark(root, {56, 40});
}

}  // namespace

void buildStorySelect(Node& root) {
    auto& select = root.add<Select::Window>();
    Node& page = ui::modalWindow(root, {"物語", "Story"});
    // The page, not the root: the root carries the window component, which has to show the page
    // again later.
    select.ob_myself = page;
    select.icon_base = buildIcon;

    const ui::Box under_header{{0, (ui::HEADER_BOTTOM + ui::PAGE_BOTTOM) / 2},
                               {CANVAS_SIZE.x, ui::HEADER_BOTTOM - ui::PAGE_BOTTOM}};
    addCover(page.addChild("cover", under_header.at, under_header.size));
    select.img_back = ui::scrollView(page, under_header);
    ui::button(page, {"とじる", "Close"}, {.at = {0, ui::FOOT_Y}, .size = {260, ui::FOOT_HEIGHT}})
        .onClick("button_end", select, &Select::Window::button_end);
}

void buildStory(Node& root) {
    auto& story = root.add<Story>();
    ui::blocker(root);
    ui::fill(root, {{}, CANVAS_SIZE}, ui::INK);
    Node& scenery = root.addChild("scenery");
    ui::fadeIn(scenery, 0.4f);
    // The references hold because story and scenery belong to the same tree. This must run before
    // the first portrait is made, as it sets the recipe for portraits.
    story.dress = [&story, &scenery](int story_id) {
        addScenery(scenery, story_id);
        story.face_base = [look = heroLook(story_id)](Node& node) { buildFace(node, look); };
    };

    story.ob_stage = root.addChild("stage", {0, STAGE_FLOOR});
    story.ob_stage->setScale(STAGE_SCALE);
    story.textw = addTextWindow(root);
    addSkipButton(root, story);
}

}  // namespace quib::Story
