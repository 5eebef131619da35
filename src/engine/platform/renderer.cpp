/*
 * Turns the quads and text that a world draws into textured triangles on an SDL target. A frame
 * first takes in the new viewport and any picture decoded in the background, then lets the world
 * call back into clip, quad and text. Textures are made on first use, kept in maps with the frame
 * of their last use, and dropped once idle for long enough. Hardware targets get colours
 * premultiplied by alpha and software ones get straight alpha, a choice that upload and fillWhole
 * must make alike.
 */
#include "engine/platform/renderer.h"

#include <array>
#include <utility>

#include "engine/error.h"
#include "engine/platform/font.h"
#include "engine/world.h"

namespace quib {
namespace {

constexpr SDL_Color LETTERBOX{0x1a, 0x11, 0x26, 0xff};
// Full size, half, quarter and eighth.
constexpr std::size_t LADDER_STEPS = 4;
/// A backdrop of more pixels than this is not kept finer than a small window can show.
constexpr float LARGE_PICTURE = 400'000;
/// How many pixels a frame has the time to decode.
constexpr float FRAME_BUDGET = 400'000;
/// How many frames an unused texture is kept.
constexpr long PICTURE_GRACE = 1200;
constexpr long LINE_GRACE = 120;

// The source already carries its alpha, so it is added at factor one; ADD keeps all of what lies
// beneath, while the other mode dims it by the source's alpha.
SDL_BlendMode premultiplied(Blend blend) {
    const SDL_BlendFactor kept = blend == Blend::ADD ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return info.flags & SDL_RENDERER_SOFTWARE;
}

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target, Font& font, Loading loading)
    : target_(&target), font_(font), loading_(loading), software_(isSoftware(target)) {}

void Renderer::render(World& world) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(target_, &width, &height);
    const Viewport viewport{{static_cast<float>(width), static_cast<float>(height)}};
    const bool was_small = isSmallWindow();
    viewport_ = viewport;
    to_pixels_ = viewport.toPixels();
    // Large pictures are halved for a small window only, so crossing the threshold makes those
    // kept the wrong size. Dropping the future waits for a running decode to end, so its outdated
    // result cannot arrive later.
    if (isSmallWindow() != was_small) {
        decoding_ = {};
        pictures_.clear();
    }
    // A wait of zero only asks whether the decode is done. Uploading happens here, on the drawing
    // thread, before any texture of this frame is handed out.
    if (decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        keep(decoding_.get());

    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, LETTERBOX.r, LETTERBOX.g, LETTERBOX.b, LETTERBOX.a);
    SDL_RenderClear(target_);
    pixels_decoded_in_frame_ = 0;
    world.draw(*this);
    if (++frame_ % 60 == 0) forgetUnused();
}

void Renderer::forgetUnused() {
    std::erase_if(pictures_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > PICTURE_GRACE; });
    std::erase_if(lines_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > LINE_GRACE; });
}

void Renderer::clip(const Rect& area) {
    const Rect pixels = to_pixels_.bounds(area);
    const Vec2 low = rounded(pixels.low());
    const Vec2 size = rounded(pixels.high()) - low;
    const SDL_Rect whole{static_cast<int>(low.x), static_cast<int>(low.y), std::max(static_cast<int>(size.x), 1),
                         std::max(static_cast<int>(size.y), 1)};
    SDL_RenderSetClipRect(target_, &whole);
}

TextureHandle Renderer::upload(Bitmap bitmap) const {
    TextureHandle texture(
        SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (!texture) fail("a texture of {} x {} cannot be made: {}", bitmap.width, bitmap.height, SDL_GetError());
    // The software path blends with straight alpha, so the premultiplication is undone in this
    // function's own copy of the bitmap.
    if (software_) bitmap.divideByAlpha();
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// Static and free of SDL renderer calls, because textureOf also runs it on another thread. The
// picture behind the key must outlive that run. When the bitmap is halved, its pixels per unit
// halve with it, so that later zoom sums still hold.
Renderer::Decoded Renderer::decode(PictureKey key, bool small_window) {
    const auto [picture, silhouette] = key;
    Decoded decoded{key, Bitmap(*picture), Picture::PIXELS_PER_UNIT};
    if (picture->pixelCount() > LARGE_PICTURE && small_window)
        decoded = {key, decoded.bitmap.halved(), Picture::PIXELS_PER_UNIT / 2};
    if (silhouette) decoded.bitmap.whiten();
    return decoded;
}

Renderer::Decoded Renderer::decodeDraft(PictureKey key) {
    const auto [picture, silhouette] = key;
    Bitmap bitmap(Picture{.path = picture->path, .file = picture->draft});
    if (silhouette) bitmap.whiten();
    return {key, std::move(bitmap), Picture::DRAFT_PIXELS_PER_UNIT};
}

void Renderer::keep(Decoded decoded) {
    // Assigning over the entry frees the draft's textures when the full picture arrives.
    Ladder& ladder = pictures_[decoded.key] = {.pixelsPerUnit = decoded.pixelsPerUnit, .lastUsed = frame_};
    const std::size_t steps = decoded.key.first->pixelCount() > LARGE_PICTURE && !ladder.isDraft() ? 1 : LADDER_STEPS;
    while (ladder.steps.size() + 1 < steps) {
        // The full bitmap is uploaded while its half takes its place for the next round. The last
        // step is uploaded after the loop, which spares one halving.
        ladder.steps.push_back(upload(std::exchange(decoded.bitmap, decoded.bitmap.halved())));
    }
    ladder.steps.push_back(upload(std::move(decoded.bitmap)));
}

SDL_Texture* Renderer::textureOf(const Quad& quad, const Affine& to_pixels) {
    const PictureKey key{quad.sprite.picture(), quad.silhouette};
    // A new entry starts without steps. The reference stays good through keep, which assigns to
    // this same map entry.
    Ladder& ladder = pictures_[key];
    if (ladder.steps.empty()) {
        const float pixels = pixels_decoded_in_frame_ + key.first->pixelCount();
        // With 300,000 pixels decoded in this frame, a picture of 200,000 would make 500,000 and
        // gets its draft instead. Only full decodes count, so a smaller picture may still fit
        // afterwards. Without a draft, the full picture is decoded whatever it costs.
        if (loading_ == Loading::DRAFT && pixels > FRAME_BUDGET && !key.first->draft.empty()) {
            keep(decodeDraft(key));
        } else {
            keep(decode(key, isSmallWindow()));
            pixels_decoded_in_frame_ = pixels;
        }
    }
    ladder.lastUsed = frame_;

    // The texture pixels that the shown part covers at full size; zoom is then screen pixels per
    // texture pixel, on the axis that is enlarged more.
    const Vec2 source = quad.sprite.size() * quad.part.size() * ladder.pixelsPerUnit;
    float zoom = std::max(to_pixels.right.length() * quad.rect.width / source.x,
                          to_pixels.up.length() * quad.rect.height / source.y);
    // A draft is replaced only once it is drawn larger than its own pixels. If another decode is
    // running, the draft is drawn meanwhile and a later frame asks again.
    if (ladder.isDraft() && zoom > 1 && !decoding_.valid()) {
        decoding_ = std::async(std::launch::async, decode, key, isSmallWindow());
    }

    // The smallest step that is not enlarged along either axis.
    std::size_t step = 0;
    // A zoom of 0.2 becomes 0.4 at the half size and 0.8 at the quarter, where it stops.
    for (; zoom < 0.45f && step + 1 < ladder.steps.size(); zoom *= 2) ++step;
    return ladder.steps[step].get();
}

void Renderer::quad(const Affine& transform, const Quad& quad) {
    if (quad.color.a <= 0) return;
    const Affine to_pixels = to_pixels_ * transform;
    SDL_Texture* texture = quad.sprite ? textureOf(quad, to_pixels) : nullptr;
    fill(texture, to_pixels, quad);

    // A colour cannot be scaled above 1, so what is above goes on as light.
    Quad glow = quad;
    glow.color = quad.color - Color::grey(1, 0);
    glow.blend = Blend::ADD;
    // A red of 1.5 is drawn as 1 by the first pass, and this one adds the remaining 0.5.
    if (std::max({glow.color.r, glow.color.g, glow.color.b}) > 0.01f) fill(texture, to_pixels, glow);
}

void Renderer::text(const Affine& transform, const TextRun& run) {
    const float zoom = run.sharpAtScale * viewport_.pixelsPerUnit();
    if (run.text.empty() || run.fontSize * zoom < 1) return;

    // Sizes within the same quarter pixel share a raster: 12.05 and 12.1 both round to 48. Colour
    // is not part of the key, since it is applied when drawing.
    const std::tuple key{std::lround(run.fontSize * zoom * 4), std::lround(run.spread * zoom * 4), run.text};
    auto entry = lines_.find(key);
    if (entry == lines_.end()) {
        const Mask mask = font_.rasterise(run.text, run.fontSize * zoom, run.spread * zoom);
        const Vec2 size{static_cast<float>(mask.width), static_cast<float>(mask.height)};
        entry = lines_.emplace(key, Line{upload(Bitmap(mask)), size, static_cast<float>(mask.margin)}).first;
        ++lines_rasterised_;
    }
    Line& line = entry->second;
    line.lastUsed = frame_;

    // From here on the units are the raster's pixels, and its corner sits on a pixel of the screen.
    Affine to_pixels = to_pixels_ * transform * Affine::placing(run.corner, {1 / zoom, 1 / zoom}, 0);
    to_pixels.origin = rounded(to_pixels.origin);
    // Puts the shape's own top left at the origin, with the margin outside it. For a margin of 3
    // and a raster of 100 x 20, x runs from -3 to 97 and y from -17 up to 3.
    const Rect rect{-line.margin, line.margin - line.size.y, line.size.x, line.size.y};
    fill(line.texture.get(), to_pixels, {.rect = rect, .color = run.color});
}

void Renderer::fill(SDL_Texture* texture, const Affine& to_pixels, const Quad& quad) {
    // The software renderer's texture coordinates overflow on a large picture that is turned, so that goes in tiles.
    constexpr float LARGEST_TILE = 300;
    const bool turned = to_pixels.right.y != 0 || to_pixels.up.x != 0;
    const float span = std::max(to_pixels.right.length() * quad.rect.width, to_pixels.up.length() * quad.rect.height);
    if (!software_ || !texture || !turned || span <= LARGEST_TILE) return fillWhole(texture, to_pixels, quad);

    // A span of 1000 gives 4 tiles a side, 16 in all. The cap of 16 a side bounds the work, so
    // beyond a span of 4800 the tiles grow larger than the limit.
    const int tiles = static_cast<int>(std::min(std::ceil(span / LARGEST_TILE), 16.0f));
    for (int index = 0; index < tiles * tiles; ++index) {
        const auto tileOf = [&](const Rect& whole) {
            const Vec2 size = whole.size() / static_cast<float>(tiles);
            const Vec2 low =
                whole.low() + size * Vec2{static_cast<float>(index % tiles), static_cast<float>(index / tiles)};
            return Rect::between(low, low + size);
        };
        Quad tile = quad;
        // Position and texture part are cut by the same grid, so each tile shows its own share of
        // the picture.
        tile.rect = tileOf(quad.rect);
        tile.part = tileOf(quad.part);
        fillWhole(texture, to_pixels, tile);
    }
}

void Renderer::fillWhole(SDL_Texture* texture, const Affine& to_pixels, const Quad& quad) {
    const float alpha = std::min(quad.color.a, 1.0f);
    const auto byte = [&](float level) {
        // At level 0.5 and alpha 0.5, hardware gets 64, already multiplied, and software gets 128,
        // which its blend mode multiplies later.
        return static_cast<Uint8>(std::clamp(level, 0.0f, 1.0f) * (software_ ? 1 : alpha) * 255 + 0.5f);
    };
    const SDL_Color color{byte(quad.color.r), byte(quad.color.g), byte(quad.color.b),
                          static_cast<Uint8>(alpha * 255 + 0.5f)};

    constexpr std::array<Vec2, 4> CORNERS{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    constexpr std::array TRIANGLES{0, 1, 2, 0, 2, 3};
    std::array<SDL_Vertex, 4> vertices;
    for (std::size_t i = 0; i < CORNERS.size(); ++i) {
        Vec2 point = to_pixels(quad.rect.low() + quad.rect.size() * CORNERS[i]);
        // The software renderer truncates a position and a size apart, which would open gaps between tiles.
        if (software_) point = rounded(point);
        const Vec2 texel = quad.part.low() + quad.part.size() * CORNERS[i];
        // The part's y runs upwards while texture rows run downwards, hence the flip.
        vertices[i] = {
            {point.x, point.y}, color, {std::clamp(texel.x, 0.0f, 1.0f), std::clamp(1 - texel.y, 0.0f, 1.0f)}};
    }

    const SDL_BlendMode straight = quad.blend == Blend::ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_BlendMode mode = software_ ? straight : premultiplied(quad.blend);
    // SDL takes the blend mode from the texture when there is one, and from the renderer
    // otherwise.
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(target_, mode);
    }
    SDL_RenderGeometry(target_, texture, vertices.data(), vertices.size(), TRIANGLES.data(), TRIANGLES.size());
}

}  // namespace quib
