#pragma once

#include <array>
#include <span>
#include <string>

#include "toolkit/DesignFrame.h"

// What the market sells. Items are numbered from 1 within their category, as their pictures are.
namespace shopday {

// In the order in which a touch searches the shelves.
enum itemCategory { Vegetable, Fruit, Toy, ColdDrink, Clothes };
inline constexpr std::array kCategories{Vegetable, Fruit, Toy, ColdDrink, Clothes};

template <class T>
using PerCategory = std::array<T, kCategories.size()>;

// The rows of the shopping list, from the top.
inline constexpr std::array cardRow{Vegetable, Toy, Fruit, ColdDrink, Clothes};

struct Goods {
    Point shelfHome;
    const char* pickVoice = "";
};

struct Shelf {
    // Each is followed by the item's number.
    const char* shelfPictures;
    const char* copyPictures;
    const char* listPictures;
    std::span<const Goods> goods;
    int firstListed;          // the list never asks for the items before it
    const char* cornerVoice;  // sends the child to this shelf

    int size() const { return static_cast<int>(goods.size()); }
    const Goods& item(int number) const { return goods[number - 1]; }
};

const Shelf& shelfOf(itemCategory category);

inline std::string numbered(const std::string& pictures, int number) {
    return pictures + std::to_string(number) + ".png";
}

}  // namespace shopday
