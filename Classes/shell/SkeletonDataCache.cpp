#include "shell/SkeletonDataCache.h"

#include <algorithm>

#include "shell/Store.h"

namespace shopday {
namespace {

constexpr int kSlots = 200;
constexpr int kFirstRecord = 1000;

constexpr auto kNextRecordKey = "SpineResetData";
constexpr auto kNextSlotKey = "SpineIndex";

std::string cachedKey(const std::string& atlas) { return "SpineDataFlag_" + atlas; }

}  // namespace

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
