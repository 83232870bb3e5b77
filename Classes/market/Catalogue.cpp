/*
 * Holds the market's stock as constant tables: an array of goods for each category, and one table
 * of shelves that points into those arrays and is read through shelfOf().
 */
#include "market/Catalogue.h"

namespace shopday {
namespace {

constexpr std::array kVegetables{
    Goods{{297, 528}, "Pumpkin.m4a"},  Goods{{482, 530}, "Brinjal.m4a"},  Goods{{672, 523}, "Garlic.m4a"},
    Goods{{851, 526}, "carrot.m4a"},   Goods{{297, 383}, "cabbage.m4a"},  Goods{{488, 384}, "corn.m4a"},
    Goods{{671, 385}, "Potatoes.m4a"}, Goods{{854, 399}, "Tomatoes.m4a"},
};
constexpr std::array kFruit{
    Goods{{1141, 465}, "Apple.m4a"},   Goods{{1292, 465}, "Banana.m4a"}, Goods{{1434, 466}, "Grapes.m4a"},
    Goods{{1600, 467}, "Mangoes.m4a"}, Goods{{1774, 465}, "Orange.m4a"}, Goods{{1937, 492}, "Pineaaple.m4a"},
};
constexpr std::array kToys{
    Goods{{2464, 537}}, Goods{{2574, 537}}, Goods{{2674, 537}}, Goods{{2774, 537}}, Goods{{2884, 537}},
    Goods{{2463, 420}}, Goods{{2573, 420}}, Goods{{2683, 420}}, Goods{{2783, 420}}, Goods{{2919, 430}},
};
// Items count from 1, so the shelf's firstListed of 4 makes {2183, 509} the first drink that the
// list may ask for.
constexpr std::array kColdDrinks{
    Goods{{2171, 580}}, Goods{{2239, 580}}, Goods{{2297, 580}}, Goods{{2183, 509}}, Goods{{2243, 509}},
    Goods{{2294, 509}}, Goods{{2189, 423}}, Goods{{2272, 423}}, Goods{{2231, 359}},
};
constexpr std::array kClothes{
    Goods{{3174, 454}}, Goods{{3340, 454}}, Goods{{3509, 474}}, Goods{{3678, 474}}, Goods{{3846, 464}},
};

// Rows have to follow the order of itemCategory, because shelfOf() uses its value as the index:
// Toy is 2 and so finds the third row. Each span takes its length from its array, so goods can be
// added there without changing a count here.
constexpr PerCategory<Shelf> kShelves{
    Shelf{"vegetable_btn_", "vegetable_", "menu_vegetable_", kVegetables, 1, "Go to the vegetable corner.m4a"},
    Shelf{"fruit_btn_", "Fruit_", "menu_fruit_", kFruit, 1, "fruit corner.m4a"},
    Shelf{"btn_toy_", "toy_", "menu_toy_", kToys, 1, ""},
    Shelf{"colddrink_btn_", "colddrink_", "menu_colddrink_", kColdDrinks, 4, "pick up some drinks.m4a"},
    Shelf{"btn_boy_dress_", "cloth_", "menu_boy_dress_", kClothes, 1, "select your  cloths now.m4a"},
};

}  // namespace

const Shelf& shelfOf(itemCategory category) { return kShelves[category]; }

}  // namespace shopday
