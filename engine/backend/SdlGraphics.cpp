/*
 * Draws through an SDL renderer and handles the images, fonts and textures around it. An Image in
 * the byte order of Color becomes an SdlTexture in makeTexture(), and comes back in the materials
 * of a DrawList, which paint() hands to the renderer. present(), paintTexture() and capture()
 * share paint(), but the last two aim the renderer at a new texture first. Window and offscreen
 * drawing use the same class and differ in the renderer they pass in.
 */
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/backend/Backend.h"
#include "engine/backend/Sdl.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The byte order of Color.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

int pitchOf(const Image& image) { return image.width * static_cast<int>(sizeof(Color)); }

// Transparent, because a blit skips the pixels of a colour key.
Image blankImage(int width, int height) {
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, kBlack.faded(0))};
}

// A surface over the image's own pixels.
Surface viewOf(const Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                      image.height, 32, pitchOf(image), kPixelFormat));
}

// Takes a null surface as a failure, so that the result of a load or a text rendering can be
// passed straight in.
std::optional<Image> imageOf(const Surface& surface) {
    if (!surface) return std::nullopt;
    Image image = blankImage(surface->w, surface->h);
    // Without blending, the blit copies alpha as it is and converts the format on the way.
    // Blending would mix the pixels with the transparent ones below.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, viewOf(image).get(), nullptr) != 0) return std::nullopt;
    return image;
}

class SdlTexture final : public Texture {
public:
    SdlTexture(const std::string& name, Size size, bool isOpaque, SDL_Texture* texture,
               std::weak_ptr<SDL_Renderer> renderer)
        : Texture(name, size), handle(texture), opaque(isOpaque), renderer_(std::move(renderer)) {}

    // A renderer takes its textures with it.
    ~SdlTexture() override {
        // If the renderer is gone, the handle is already freed, and freeing it again would be an
        // error. A texture may therefore outlive the graphics.
        if (!renderer_.expired()) SDL_DestroyTexture(handle);
    }

    SDL_Texture* const handle;
    const bool opaque;

private:
    std::weak_ptr<SDL_Renderer> renderer_;
};

// Only an opaque texture with an alpha of 255 at every vertex can simply overwrite. One faded
// vertex, or no texture at all, means blending.
SDL_BlendMode blendModeOf(Blend blend, const SdlTexture* texture, std::span<const Vertex> vertices) {
    if (blend == Blend::Additive) return SDL_BLENDMODE_ADD;
    // Copying a backdrop costs a software rasteriser far less than blending it.
    const bool covers = texture && texture->opaque &&
                        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
    return covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

class SdlGraphics final : public Graphics {
public:
    explicit SdlGraphics(std::shared_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }

    ~SdlGraphics() override {
        // Fonts have to be closed while SDL_ttf is still running.
        fonts_.clear();
        TTF_Quit();
        IMG_Quit();
    }

    std::optional<Image> loadImage(const std::string& path) const override {
        // SDL keeps an error text for each thread, and frees it only for the threads that it has started.
        thread_local const struct Tidy {
            ~Tidy() { SDL_TLSCleanup(); }
        } tidy;
        return imageOf(Surface(IMG_Load(path.c_str())));
    }

    bool saveImage(const Image& image, const std::string& path) const override {
        // Encoded in memory first, because SDL_image does not notice a write that fails.
        const Surface rgb(SDL_ConvertSurfaceFormat(viewOf(image).get(), SDL_PIXELFORMAT_RGB24, 0));
        // The size leaves room for a picture that does not compress: four bytes a pixel where RGB
        // needs three, one filter byte a row, and 1024 for the rest of the format. For 100 by 50
        // pixels that is 20000 + 50 + 1024 = 21074 bytes, against 15050 of raw rows.
        std::vector<char> png(image.pixels.size() * sizeof(Color) + image.height + 1024);
        const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
        if (!rgb || IMG_SavePNG_RW(rgb.get(), stream.get(), 0) != 0) return false;

        std::ofstream file(path, std::ios::binary);
        // The position in the stream is the length of the PNG; the rest of the buffer is unused.
        file.write(png.data(), SDL_RWtell(stream.get()));
        // Closing writes out what is still buffered, so a full disk shows up in good() only after
        // it.
        file.close();
        return file.good();
    }

    std::optional<Image> drawText(const std::string& text, const TextStyle& style) override {
        // Each font file is opened once and kept. A failure is kept too, as a null font, so the
        // error is logged the first time only.
        const auto [entry, isNew] = fonts_.try_emplace(style.fontPath);
        if (isNew) entry->second.reset(TTF_OpenFont(style.fontPath.c_str(), style.size));
        TTF_Font* font = entry->second.get();
        if (!font) {
            if (isNew) logError("cannot read the font %s", style.fontPath.c_str());
            return std::nullopt;
        }
        // The same font serves every size and alignment, so both are set anew before each text.
        TTF_SetFontSize(font, style.size);
        TTF_SetFontWrappedAlign(font,
                                style.align == TextAlign::Left ? TTF_WRAPPED_ALIGN_LEFT : TTF_WRAPPED_ALIGN_CENTER);
        return imageOf(
            Surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, style.wrapWidth)));
    }

    std::optional<std::string> findSystemFont(const std::string& family) const override {
        using Pattern = Owned<FcPattern, FcPatternDestroy>;
        const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
        if (!config || !wanted) return std::nullopt;
        // Fontconfig wants both substitutions done before it matches. The match is the closest
        // font it has, so an unknown family can still lead to a file of another one.
        FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result{};
        const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
        FcChar8* file = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
        // `file` points into `match`, so it is copied into the result before the pattern is freed.
        return reinterpret_cast<const char*>(file);
    }

    RefPtr<Texture> makeTexture(const Image& image, const std::string& name) override {
        // The pixels are searched once here, so that drawing need not look at them to choose a
        // blend mode.
        const bool opaque = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
        return adopt(SDL_CreateTextureFromSurface(renderer_.get(), viewOf(image).get()), name, image.size(), opaque);
    }

    Size screenSize() const override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    void present(const DrawList& list) override {
        paint(list);
        SDL_RenderPresent(renderer_.get());
    }

    RefPtr<Texture> paintTexture(const DrawList& list) override {
        RefPtr<Texture> target = aimAtNewTexture(list.canvas());
        if (target) paint(list);
        // The renderer goes back to its own output even if no texture could be made, or the next
        // present() would draw in the wrong place.
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        return target;
    }

    std::optional<Image> capture(const DrawList& list) override {
        Image image = blankImage(static_cast<int>(list.canvas().width), static_cast<int>(list.canvas().height));
        const RefPtr<Texture> target = aimAtNewTexture(list.canvas());
        if (!target) return std::nullopt;
        paint(list);
        // This reads from the current target, so it has to come before the renderer is aimed back.
        const int result =
            SDL_RenderReadPixels(renderer_.get(), nullptr, kPixelFormat, image.pixels.data(), pitchOf(image));
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        return result == 0 ? std::optional(std::move(image)) : std::nullopt;
    }

private:
    RefPtr<Texture> adopt(SDL_Texture* texture, const std::string& name, Size size, bool opaque) {
        // A failed creation passes through as null. On success the new texture owns the handle.
        if (!texture) return nullptr;
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return new SdlTexture(name, size, opaque, texture, renderer_);
    }

    // Has the renderer draw into the texture from now on.
    RefPtr<Texture> aimAtNewTexture(Size size) {
        SDL_Texture* handle = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                static_cast<int>(size.width), static_cast<int>(size.height));
        // Opaque holds because paint() clears to an alpha of 255, and the blend modes it uses
        // leave that unchanged. If the target cannot be set, the RefPtr drops the texture again.
        const RefPtr<Texture> texture = adopt(handle, "", size, /*opaque=*/true);
        return texture && SDL_SetRenderTarget(renderer_.get(), handle) == 0 ? texture : nullptr;
    }

    // Clears the target to black, then draws the batches in the order of the list, so later ones
    // cover earlier ones.
    void paint(const DrawList& list) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        for (const DrawList::Batch& batch : list.batches()) {
            const auto vertices = list.vertices(batch);
            // The cast is not checked, so every texture in the list must have been made by this
            // kind of graphics.
            const auto* texture = static_cast<const SdlTexture*>(batch.material.texture);
            const SDL_BlendMode mode = blendModeOf(batch.material.blend, texture, vertices);
            // SDL takes the blend mode from the texture when there is one, and from the renderer
            // otherwise. It is set for each batch, because the same texture may be drawn in
            // different ways.
            if (texture) {
                SDL_SetTextureBlendMode(texture->handle, mode);
            } else {
                SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
            }
            // Vertices are handed over in place, which needs both structs to have the same shape.
            // With no index list, every three of them form a triangle.
            static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                          offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
            SDL_RenderGeometry(renderer_.get(), texture ? texture->handle : nullptr,
                               reinterpret_cast<const SDL_Vertex*>(vertices.data()), static_cast<int>(vertices.size()),
                               nullptr, 0);
        }
    }

    std::shared_ptr<SDL_Renderer> renderer_;
    std::map<std::string, Owned<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace

std::unique_ptr<Graphics> makeSdlGraphics(std::shared_ptr<SDL_Renderer> renderer) {
    return std::make_unique<SdlGraphics>(std::move(renderer));
}

std::unique_ptr<Graphics> makeOffscreenGraphics(Size pixels) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width),
                                                         static_cast<int>(pixels.height), 32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws into the canvas but does not own it, so the deleter frees the
    // canvas after the renderer.
    return makeSdlGraphics({SDL_CreateSoftwareRenderer(canvas), [canvas](SDL_Renderer* renderer) {
                                SDL_DestroyRenderer(renderer);
                                SDL_FreeSurface(canvas);
                            }});
}

}  // namespace engine
