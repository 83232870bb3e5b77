#pragma once

// For the backend's own sources only.

#include <SDL.h>

#include <memory>

#include "engine/graphics/Graphics.h"

namespace engine {

template <auto Free>
struct FreedBy {
    void operator()(auto* resource) const { Free(resource); }
};

// A resource of a C library, with the function that frees it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreedBy<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Shuts stderr while it lives. The drivers that SDL tries write their own complaints there, and would bury our one
// line.
class Hush {
public:
    Hush();
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush();

private:
    int saved_;
};

// Keeps one of SDL's parts running while it is held. Null if that part cannot start.
std::shared_ptr<void> startSdl(Uint32 part);

std::unique_ptr<Graphics> makeSdlGraphics(std::shared_ptr<SDL_Renderer> renderer);

}  // namespace engine
