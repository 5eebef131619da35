#pragma once

#include <future>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/painter.h"
#include "engine/platform/bitmap.h"
#include "engine/platform/sdl_handle.h"
#include "engine/viewport.h"

namespace quib {

class Font;
class World;

/// Draws a world with an SDL renderer. Pictures and lines of text are kept as textures for as long as they are in use.
class Renderer : public Painter {
public:
    Renderer(SDL_Renderer& target, Font& font, Loading loading);

    /// Draws a frame over the whole target; presenting it is the caller's business.
    void render(World& world);
    /// How many lines of text have been rasterised so far.
    long linesRasterised() const { return lines_rasterised_; }

    void clip(const Rect& area) override;
    void quad(const Affine& transform, const Quad& quad) override;
    void text(const Affine& transform, const TextRun& run) override;

private:
    /// A picture, and whether it is wanted as a silhouette.
    using PictureKey = std::pair<const Picture*, bool>;
    struct Decoded {
        PictureKey key;
        Bitmap bitmap;
        float pixelsPerUnit;
    };
    /// A picture at ever smaller sizes, so that one drawn small does not shimmer.
    struct Ladder {
        std::vector<TextureHandle> steps;
        float pixelsPerUnit = 0;
        long lastUsed = 0;

        bool isDraft() const { return pixelsPerUnit == Picture::DRAFT_PIXELS_PER_UNIT; }
    };
    struct Line {
        TextureHandle texture;
        Vec2 size;
        float margin = 0;
        long lastUsed = 0;
    };

    static Decoded decode(PictureKey key, bool small_window);
    static Decoded decodeDraft(PictureKey key);
    void keep(Decoded decoded);
    bool isSmallWindow() const { return viewport_.pixelsPerUnit() <= 1; }
    SDL_Texture* textureOf(const Quad& quad, const Affine& to_pixels);
    TextureHandle upload(Bitmap bitmap) const;
    void fill(SDL_Texture* texture, const Affine& to_pixels, const Quad& quad);
    void fillWhole(SDL_Texture* texture, const Affine& to_pixels, const Quad& quad);
    void forgetUnused();

    SDL_Renderer* target_;
    Font& font_;
    Loading loading_;
    bool software_;
    Viewport viewport_;
    Affine to_pixels_;
    long frame_ = 0;
    float pixels_decoded_in_frame_ = 0;
    long lines_rasterised_ = 0;
    std::map<PictureKey, Ladder> pictures_;
    /// One picture at a time, which bounds the memory in use and the uploads of a frame.
    std::future<Decoded> decoding_;
    /// By size and spread in quarter pixels, and text.
    std::map<std::tuple<long, long, std::string>, Line, std::less<>> lines_;
};

}  // namespace quib
