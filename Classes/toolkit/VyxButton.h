#pragma once

#include <string>
#include <vector>

#include "engine/scene/Menu.h"
#include "toolkit/VyxNode.h"

namespace shopday {

// A member of `target` as a button's callback. It may take the pressed item or nothing.
template <class Target, class Owner, class... Item>
MenuItem::Callback menuSelector(Target* target, void (Owner::*selector)(Item...)) {
    return [target, selector]([[maybe_unused]] MenuItem* item) { (target->*selector)(Item{item}...); };
}

// The picture that is tapped.
struct VyxButtonImage : VyxWidget, VyxPosition {
    static MenuItemImage* imageAdd(const std::string& normal, const std::string& selected,
                                   const std::string& disabled = {}, MenuItem::Callback callback = {});

    template <class Target, class Selector>
    static MenuItemImage* imageAdd(const std::string& normal, const std::string& selected, Target* target,
                                   Selector selector) requires std::is_member_function_pointer_v<Selector> {
        return imageAdd(normal, selected, {}, menuSelector(target, selector));
    }

    template <class Target, class Selector>
    static MenuItemImage* imageAdd(const std::string& normal, const std::string& selected, const std::string& disabled,
                                   Target* target, Selector selector) {
        return imageAdd(normal, selected, disabled, menuSelector(target, selector));
    }

    static void changeNormalImage(MenuItemImage* item, const std::string& file) { item->setNormalPicture(file); }
    static void changeSelectedImage(MenuItemImage* item, const std::string& file) { item->setPressedPicture(file); }

    // True while the item is visible, which is the other way round from VyxImage.
    static bool fetchHidden(const MenuItem* item) { return item->isVisible(); }
    static void applyEnabled(MenuItem* item, bool enabled) { item->setEnabled(enabled); }
    static bool fetchEnable(const MenuItem* item) { return item->isEnabled(); }
    static void applyColor(MenuItem* item, float r, float g, float b) {
        item->setColor({toByte(r), toByte(g), toByte(b)});
    }
};

// The menu that makes such a picture answer taps.
struct VyxButton : VyxWidget, VyxRotation {
    // A menu of `item` alone, added to `parent`. Any further items are ignored.
    static Menu* btnAdd(MenuItem* item, Node* parent, std::convertible_to<MenuItem*> auto... /*ignored*/) {
        Menu* menu = btnAddWithArray({item});
        parent->addChild(menu);
        return menu;
    }

    static Menu* btnAdd(Node* parent, MenuItem* item, std::convertible_to<MenuItem*> auto... /*ignored*/) {
        return btnAdd(item, parent);
    }

    static Menu* btnAdd(MenuItem* item, Node* parent, float x, float y,
                        std::convertible_to<MenuItem*> auto... /*ignored*/) {
        Menu* menu = btnAdd(item, parent);
        menu->setPosition({x, y});
        return menu;
    }

    static Menu* btnAddWithArray(const std::vector<MenuItem*>& items) { return make<Menu>(items); }

    static void applyEnabled(Menu* menu, bool enabled) { menu->setEnabled(enabled); }
    static bool fetchEnable(const Menu* menu) { return menu->isEnabled(); }
    static void applyTouchEnabled(Menu* menu, bool enabled) { menu->setTouchEnabled(enabled); }
    static bool fetchTouchEnable(const Menu* menu) { return menu->isTouchEnabled(); }

    // A button's items stay where they were put: aligning them does nothing.
    static void alignItemsHorizontally(Menu* menu) { alignItemsHorizontallyWithPadding(menu, 5); }
    static void alignItemsVertically(Menu* menu) { alignItemsVerticallyWithPadding(menu, 5); }
    static void alignItemsHorizontallyWithPadding(Menu* /*menu*/, float /*padding*/) {}
    static void alignItemsVerticallyWithPadding(Menu* /*menu*/, float /*padding*/) {}
};

}  // namespace shopday
