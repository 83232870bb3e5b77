#pragma once

#include <array>

#include "chrome/ActivityChromeConfig.h"
#include "toolkit/Props.h"

namespace shopday {

class ActivityChrome;

// An activity's settings panel. It is dormant: it works, but its opener is kept at scale 0, where nobody can tap it.
class SettingsPanel {
public:
    enum class Exit { Home, Menu, Next };

    explicit SettingsPanel(ActivityChrome& activity) : owner(activity) {}

    void build();
    // Undoes, or does, to the opener's menu what `how` names.
    void switchOpener(OpenerOff how, bool on) const;

    Button settingsOpener;
    int panelOpen = 0;  // not 0 while the panel is open

private:
    enum Slot { Close, Home, Sound, Next, Share, Levels, SlotCount };

    const SettingsPanelExtras& extras() const;
    bool slidesIn() const;
    void buildButtons();
    Point shownPlace(Slot slot) const;
    // The next button counts only where there is a next activity.
    void placeButtons(std::optional<Point> allAt);
    void showbutton() { placeButtons(std::nullopt); }
    void hidebutton() { placeButtons(Point{30000, 30000}); }
    void setButtonsTouchable(bool touchable);
    void press(const Button& button) const;
    void leaveBy(Slot slot, Exit exit);

    void menu_setting();
    void menu_setting_close();
    void menu_setting_close_touchoff();
    void menu_setting_home();
    void menu_setting_menu();
    void menu_setting_next();
    void menu_setting_share();
    void menu_setting_sound();
    void menu_setting_black_bg() {}
    void gonext();

    ActivityChrome& owner;
    Node* blackBackground = nullptr;  // a sprite, or when it slides in a menu that swallows touches
    Sprite* board = nullptr;
    std::array<Button, SlotCount> buttons;
};

}  // namespace shopday
