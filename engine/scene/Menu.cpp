/*
 * Turns touches into presses and activations of menu items. The start of a touch selects the item
 * under the finger and begins tracking, each move selects again, and the end selects once more,
 * lets go and then activates what was selected. While tracking, the selection may be null, as when
 * the finger has slid off the items. A cancelled touch or leaving the stage clears both the
 * selection and the tracking without activating anything.
 */
#include "engine/scene/Menu.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& pressed, Callback callback)
    : MenuItem(std::move(callback)) {
    setNormalPicture(normal);
    setPressedPicture(pressed);
}

void MenuItemImage::setNormalPicture(const std::string& file) {
    normalPicture_ = textures().load(file);
    // This size is also the area that itemAt() tests, so a new normal picture changes where the
    // item can be touched.
    setSize(normalPicture_ ? normalPicture_->size() : Size{});
}

void MenuItemImage::setPressedPicture(const std::string& file) { pressedPicture_ = textures().load(file); }

void MenuItemImage::setDisabledPicture(const std::string& file) { disabledPicture_ = textures().load(file); }

const Texture* MenuItemImage::picture() const {
    if (!isEnabled() && disabledPicture_) return disabledPicture_;
    return isPressed() && pressedPicture_ ? pressedPicture_ : normalPicture_;
}

void MenuItemImage::draw(DrawList& list, const Transform& toCanvas, Color tint) const {
    if (const Texture* shown = picture()) list.addRect({shown}, toCanvas, shown->size(), tint);
}

Menu::Menu(const std::vector<MenuItem*>& items) : listener_(listen<TouchListener>()) {
    setPosition(size().middle());
    setTintsChildren(true);
    setTouchEnabled(true);
    addItems(items);

    listener_->swallows = true;
    listener_->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener_->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener_->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    listener_->cancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
}

void Menu::addItems(const std::vector<MenuItem*>& items) {
    int z = 0;
    // Rising z puts later items in front of earlier ones, and itemAt() tries them first. Each call
    // counts from 0 again.
    for (MenuItem* item : items) addChild(item, z++);
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first is followed, even if that one is off the items.
    if (tracking_) return false;
    select(itemAt(touch.location));
    tracking_ = selected_ != nullptr;
    return tracking_;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (tracking_) select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    // The item may have moved, or been switched off, under a finger that lay still.
    Menu::onTouchMoved(touch);
    // Letting go comes first, so when the callback runs the item is no longer pressed and the menu
    // can take a new touch.
    if (MenuItem* item = letGo()) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) { letGo(); }

void Menu::onExit() {
    letGo();
    Layer::onExit();
}

MenuItem* Menu::letGo() {
    // The pool keeps the item alive after select() drops the menu's reference to it.
    MenuItem* item = selected_ ? ReleasePool::current().keep(selected_.get()) : nullptr;
    select(nullptr);
    tracking_ = false;
    return item;
}

MenuItem* Menu::itemAt(Point inWorld) const {
    if (!enabled_ || !isTouchEnabled() || !isShown()) return nullptr;
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && Rect{{}, item->size()}.contains(item->toLocal(inWorld))) {
            return item;
        }
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (selected_) selected_->setPressed(false);
    selected_ = item;
    if (selected_) selected_->setPressed(true);
}

void Menu::alignItems(Point direction, float padding) {
    const auto extent = [&](const Node& item) {
        return direction.x != 0 ? item.size().width * item.scaleX() : item.size().height * item.scaleY();
    };
    // Starts one padding short, as n items have n - 1 gaps. Two items 100 wide with padding 20
    // make 220, so the edge starts at -110 and the centres land at -60 and 60.
    float total = -padding;
    for (const auto& item : children()) total += extent(*item) + padding;

    float edge = -total / 2;
    for (const auto& item : children()) {
        item->setPosition(direction * (edge + extent(*item) / 2));
        edge += extent(*item) + padding;
    }
}

}  // namespace engine
