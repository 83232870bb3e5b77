/*
 * Turns picture files into textures, keyed by the path that the file lookup gives. Both load and
 * preload end in admit, which makes the texture and stores it; a failure leaves a null in the map,
 * so a bad picture is not read or reported again until clear. Only the decoding is spread over
 * threads, while the map and the textures are handled by the calling thread.
 */
#include "engine/graphics/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

struct Job {
    std::string file;
    std::string path;
    std::optional<Image> image;
};

void decodeSideBySide(std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter gives out each index once, so no two threads write to the same job.
        for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i].image = graphics().loadImage(jobs[i].path);
    };
    const std::size_t hands = std::min<std::size_t>(std::thread::hardware_concurrency(), jobs.size());
    // Destroying this vector joins the threads, so every job is done on return. If the hardware
    // count is 0, the caller decodes everything itself.
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < hands) workers.emplace_back(work);
    work();
}

}  // namespace

Texture* TextureCache::load(const std::string& file) {
    const auto path = files().find(file);
    if (!path) return nullptr;
    const auto known = byPath_.find(*path);
    return known != byPath_.end() ? known->second.get() : admit(file, *path, graphics().loadImage(*path));
}

void TextureCache::preload(const std::vector<std::string>& pictures) {
    std::vector<Job> jobs;
    for (const std::string& file : pictures) {
        const auto path = files().find(file);
        // The null entry reserves the path: a picture listed twice, or known already, makes no
        // second job.
        if (path && byPath_.try_emplace(*path).second) jobs.push_back({file, *path});
    }
    decodeSideBySide(jobs);
    for (Job& job : jobs) admit(job.file, job.path, std::exchange(job.image, std::nullopt));
}

Texture* TextureCache::admit(const std::string& file, const std::string& path, const std::optional<Image>& image) {
    RefPtr<Texture>& texture = byPath_[path];
    if (image) texture = graphics().makeTexture(*image, file);
    if (texture) {
        logDebug("picture %s", file.c_str());
    } else {
        files().reportCorrupt("picture", file);
    }
    return texture;
}

const SpriteFrame* FrameCache::find(const std::string& name) const {
    const auto entry = byName_.find(name);
    return entry == byName_.end() ? nullptr : &entry->second;
}

}  // namespace engine
