#pragma once

#include <array>
#include <cassert>

namespace shopday {

// Like things that go by the numbers 1 to Count, which leaves 0 free to mean none of them.
template <class T, int Count>
struct Numbered {
    constexpr T& operator[](int number) { return all[indexOf(number)]; }
    constexpr const T& operator[](int number) const { return all[indexOf(number)]; }
    constexpr auto begin() const { return all.begin(); }
    constexpr auto end() const { return all.end(); }

    static constexpr std::size_t indexOf(int number) {
        assert(number >= 1 && number <= Count);
        return static_cast<std::size_t>(number - 1);
    }

    std::array<T, Count> all{};
};

}  // namespace shopday
