#include "toolkit/VyxButton.h"

namespace shopday {

MenuItemImage* VyxButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, MenuItem::Callback callback) {
    auto* item = make<MenuItemImage>(normal, selected, std::move(callback));
    item->setDisabledPicture(disabled);
    return item;
}

}  // namespace shopday
