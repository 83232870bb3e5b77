/*
 * Finds a parsed skeleton again by its atlas name, or reads it from file and remembers it. load()
 * asks find() first and hands a fresh read to keep(). The settings store tells which slot of
 * mydata an atlas has, and numbered records list the atlases, so that clearSkeletonCacheRecords()
 * can find the flags to reset. That wipe also sets the two numbers from which keep() counts on.
 */
#include "shell/SkeletonDataCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "shell/Store.h"

namespace shopday {
namespace {

constexpr int kSlots = SkeletonDataCache::kSlots;
constexpr int kFirstRecord = 1000;

constexpr auto kNextRecordKey = "SpineResetData";
constexpr auto kNextSlotKey = "SpineIndex";

std::string cachedKey(const std::string& atlas) { return "SpineDataFlag_" + atlas; }
std::string slotKey(const std::string& atlas) { return "SpineDataIndexNumber_" + atlas; }

bool isSlot(int number) { return number >= 0 && number < kSlots; }

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataCache::load(const std::string& skeletonFile,
                                                            const std::string& atlasFile) {
    if (auto cached = find(atlasFile)) {
        logDebug("%s Created From Cache Animations ", atlasFile.c_str());
        return cached;
    }
    auto data = SkeletonData::read(skeletonFile, atlasFile);
    // A failed read is not kept, so the next load tries the files again.
    if (data) keep({atlasFile, data});
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::find(const std::string& atlas) const {
    if (!settings().getBool(cachedKey(atlas))) return nullptr;
    // A record that start-up has missed may point anywhere.
    const int slot = settings().getInt(slotKey(atlas));
    return isSlot(slot) && mydata[slot].atlas == atlas ? mydata[slot].data : nullptr;
}

// After a wipe, the first atlas gets slot 1 and record "1000", the next one slot 2 and "1001".
// Once the next slot would be 200, the entry is dropped and nothing is stored.
void SkeletonDataCache::keep(Slot entry) {
    const int slot = settings().getInt(kNextSlotKey);
    if (!isSlot(slot)) return;
    const int record = settings().getInt(kNextRecordKey);
    store(slotKey(entry.atlas), slot);
    store(cachedKey(entry.atlas), true);
    store(kNextSlotKey, slot + 1);
    store(std::to_string(record), entry.atlas);
    store(kNextRecordKey, record + 1);
    // The move comes last, because the keys above are built from entry.atlas.
    mydata[slot] = std::move(entry);
}

void clearSkeletonCacheRecords() {
    // The stored number may be corrupt, but there can be no more records than slots.
    const int last = std::min(settings().getInt(kNextRecordKey), kFirstRecord + kSlots - 1);
    for (int record = kFirstRecord; record <= last; ++record) {
        store(cachedKey(settings().getText(std::to_string(record))), false);
    }
    store(kNextSlotKey, 1);
    store("IsAppOpenFirsTime_Spine", false);
    store(kNextRecordKey, kFirstRecord);
}

}  // namespace shopday
