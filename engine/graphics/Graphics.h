#pragma once

#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"

namespace engine {

enum class TextAlign { Left, Centre };

struct TextStyle {
    std::string fontPath;
    int size = 0;
    TextAlign align = TextAlign::Left;
    int wrapWidth = 0;  // 0 breaks lines only where the text does
};

// What the engine needs of whatever draws for it.
class Graphics : public Service<Graphics> {
public:
    virtual ~Graphics() = default;

    // The one operation that any thread may call.
    virtual std::optional<Image> loadImage(const std::string& path) const = 0;
    // Writes a PNG without an alpha channel, and tells whether that worked.
    virtual bool saveImage(const Image& image, const std::string& path) const = 0;

    // The text in white. A font that cannot be read gives nothing, and is logged as an error once.
    virtual std::optional<Image> drawText(const std::string& text, const TextStyle& style) = 0;
    // The file of the installed font that comes closest to `family`.
    virtual std::optional<std::string> findSystemFont(const std::string& family) const = 0;

    // Null when the image cannot be made a texture.
    virtual RefPtr<Texture> makeTexture(const Image& image, const std::string& name) = 0;

    // In pixels.
    virtual Size screenSize() const = 0;
    virtual void present(const DrawList& list) = 0;
    // Draws into a new texture instead of the screen. Null when that cannot be done.
    virtual RefPtr<Texture> paintTexture(const DrawList& list) = 0;
    // The same, and reads the result back.
    virtual std::optional<Image> capture(const DrawList& list) = 0;
};

inline Graphics& graphics() { return Graphics::current(); }

}  // namespace engine
