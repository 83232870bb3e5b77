#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace bench {

// A picture as plain SDL sees it: a file, or for one that the game drew itself (lettering, say) only its size.
struct BarePicture {
    std::string path;
    int width = 0;
    int height = 0;
};

// Laid out as SDL_Vertex.
struct BareVertex {
    float x = 0, y = 0;
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    float u = 0, v = 0;
};

struct BareBatch {
    int picture = -1;  // none for plain colour
    bool additive = false;
    std::vector<BareVertex> vertices;
};

// One frame's triangles, back to front.
struct BareScene {
    std::vector<BarePicture> pictures;
    std::vector<BareBatch> batches;
};

// The least that SDL needs to show pictures: a window, its default renderer, a texture for each picture, and a loop of
// clear, triangles and present.
class BareWindow {
public:
    // Throws std::runtime_error when there is no display to draw on.
    BareWindow(int width, int height);
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;
    ~BareWindow();

    // Reads the pictures and makes them textures. False if one cannot be read.
    bool load(const BareScene& scene);
    void draw();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    BareScene scene_;
    std::vector<SDL_Texture*> textures_;
};

// A busy display server now and then turns a client away. The window is asked for a few times before giving up.
template <class Make>
auto withRetries(Make make) {
    for (int tries = 1;; ++tries) {
        try {
            return make();
        } catch (const std::runtime_error&) {
            if (tries == 5) throw;
        }
    }
}

}  // namespace bench
