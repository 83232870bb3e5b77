#pragma once

#include "engine/scene/Menu.h"
#include "toolkit/VyxArray.h"

namespace shopday {

// A menu that lets its touches through to whatever scrolls it, and activates an item only on a touch that has hardly
// travelled sideways.
class VyxScrollingMenu : public Menu {
public:
    // Of the items before the first null.
    static VyxScrollingMenu* create(std::convertible_to<MenuItem*> auto... items) {
        return createWithArray(upToFirstNull<MenuItem>({items...}));
    }
    static VyxScrollingMenu* createWithItems(MenuItem* first, std::va_list more) {
        return createWithArray(upToFirstNull(first, more));
    }
    static VyxScrollingMenu* createWithArray(const std::vector<MenuItem*>& items);
    bool initWithArray(const std::vector<MenuItem*>& items);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    bool wasTap() const;
    void expectTracking(const char* event) const;

    Point lastLocation;
    Point endLocation;
    float beganX = 0;
    float endX = 0;
    float movedX = 0;  // of the latest move, which may be that of an earlier touch
    Size windowSize;
};

}  // namespace shopday
