/*
 * Shows textured triangles with plain SDL. The constructor opens the window and its renderer, load
 * turns a scene's pictures into textures and keeps the scene, and draw paints the kept scene as
 * often as it is called. Batches name their picture by index, so textures_ has to run parallel to
 * the scene's pictures.
 */
#include "BareWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace bench {

// draw hands the vertices to SDL through a cast, which needs the two layouts to match.
static_assert(sizeof(BareVertex) == sizeof(SDL_Vertex) && offsetof(BareVertex, u) == offsetof(SDL_Vertex, tex_coord));

BareWindow::BareWindow(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    // Without a display SDL falls back on a driver that shows nothing.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver(); driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display");
    }
    IMG_Init(IMG_INIT_PNG);
    window_ = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, 0) : nullptr;
    if (!renderer_) throw std::runtime_error(SDL_GetError());
}

BareWindow::~BareWindow() {
    // Textures go before their renderer, because destroying a renderer frees its textures too.
    for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool BareWindow::load(const BareScene& scene) {
    for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
    textures_.clear();
    scene_ = scene;
    for (const BarePicture& picture : scene.pictures) {
        SDL_Texture* texture = nullptr;
        // A picture without a file gets a texture of its size into which nothing is loaded.
        if (picture.path.empty()) {
            texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width,
                                        picture.height);
        } else if (SDL_Surface* surface = IMG_Load(picture.path.c_str())) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        // After this, textures_ is shorter than the list of pictures, so draw must not follow a
        // failed load.
        if (!texture) return false;
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        textures_.push_back(texture);
    }
    return true;
}

void BareWindow::draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const BareBatch& batch : scene_.batches) {
        const SDL_BlendMode mode = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_Texture* texture = batch.picture < 0 ? nullptr : textures_[batch.picture];
        // SDL takes the blend mode of textured triangles from the texture, and that of plain ones
        // from the renderer.
        if (texture) {
            SDL_SetTextureBlendMode(texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        }
        SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                           static_cast<int>(batch.vertices.size()), nullptr, 0);
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace bench
