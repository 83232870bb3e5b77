#pragma once

#include <array>
#include <memory>
#include <string>

#include "toolkit/DesignFrame.h"

namespace engine {
struct SkeletonData;
}

namespace shopday {

// Parses each skeleton once. The data lives in memory, but the records of where it is are in the settings store.
// They go by the atlas alone, so every skeleton file needs an atlas file of its own.
class SkeletonDataCache {
public:
    static constexpr int kSlots = 200;

    // For Skeleton::create(). Null when the files cannot be read. Once the cache is full, new ones are parsed each
    // time.
    std::shared_ptr<const SkeletonData> load(const std::string& skeletonFile, const std::string& atlasFile);

private:
    struct Slot {
        std::string atlas;
        std::shared_ptr<const SkeletonData> data;
    };

    std::shared_ptr<const SkeletonData> find(const std::string& atlas) const;
    void keep(Slot entry);

    std::array<Slot, kSlots> mydata;
};

// Start-up wipes the records of the last run.
void clearSkeletonCacheRecords();

}  // namespace shopday
