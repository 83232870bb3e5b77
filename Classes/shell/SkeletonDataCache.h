#pragma once

namespace shopday {

// The cache lives in memory but keeps its records in the settings store. Start-up wipes those of the last run.
void clearSkeletonCacheRecords();

}  // namespace shopday
