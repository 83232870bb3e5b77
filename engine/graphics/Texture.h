#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// A picture that the backend is ready to draw.
class Texture : public Ref {
public:
    Texture(std::string name, Size size) : name_(std::move(name)), size_(size) {}

    // The asset it was loaded from; empty for one that was drawn.
    const std::string& name() const { return name_; }
    Size size() const { return size_; }

private:
    std::string name_;
    Size size_;
};

// A rectangle of a texture, in pixels from its top left corner.
struct SpriteFrame {
    RefPtr<Texture> texture;
    Rect rect;

    static SpriteFrame whole(Texture* texture) { return {texture, {{}, texture ? texture->size() : Size{}}}; }
};

}  // namespace engine
