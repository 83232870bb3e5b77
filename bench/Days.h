#pragma once

namespace bench {

// shopday_bench --days N: plays N whole days in a window, drawing every frame of the first and one a second of the
// others, and prints what they cost. For a process of its own, so that its peak memory is the game's alone.
int playDays(int days);

}  // namespace bench
