#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"

namespace engine {

// Each picture is read once. A missing or corrupt one is logged as an error once.
class TextureCache : public Service<TextureCache> {
public:
    // Null when the picture cannot be had.
    Texture* load(const std::string& file);
    // Reads many pictures side by side, and returns when all are there.
    void preload(const std::vector<std::string>& pictures);
    // Textures that sprites still show stay with those sprites.
    void clear() { byPath_.clear(); }

private:
    Texture* admit(const std::string& file, const std::string& path, const std::optional<Image>& image);

    std::unordered_map<std::string, RefPtr<Texture>> byPath_;
};

inline TextureCache& textures() { return TextureCache::current(); }

// Sprite frames by name.
class FrameCache : public Service<FrameCache> {
public:
    void add(const std::string& name, SpriteFrame frame) { byName_.insert_or_assign(name, std::move(frame)); }
    const SpriteFrame* find(const std::string& name) const;

private:
    std::unordered_map<std::string, SpriteFrame> byName_;
};

inline FrameCache& spriteFrames() { return FrameCache::current(); }

}  // namespace engine
