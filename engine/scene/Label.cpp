/*
 * Letters a text into a texture once, and then draws that as a single rectangle. The constructor,
 * setText and fitInto all go through redraw, which has letter make the image and then sets the
 * node's size from the box or, without one, from the lettering. Fonts and images are measured in
 * pixels, nodes and boxes in units, with two pixels to a unit.
 */
#include "engine/scene/Label.h"

#include "engine/storage/Files.h"

namespace engine {
namespace {

// Lettering is drawn finer than the design frame, to stay sharp in a large window.
constexpr float kPixelsPerUnit = 2;

Size inUnits(Size pixels) { return {pixels.width / kPixelsPerUnit, pixels.height / kPixelsPerUnit}; }

}  // namespace

Label* Label::create(const std::string& text, const std::string& font, float fontSize, TextAlign align) {
    return make<Label>(text, files().find(font.ends_with(".ttf") ? font : font + ".ttf"), fontSize, align);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& family, float fontSize,
                                   TextAlign align) {
    return make<Label>(text, graphics().findSystemFont(family), fontSize, align);
}

Label::Label(std::string text, std::optional<std::string> fontPath, float fontSize, TextAlign align)
    : text_(std::move(text)), fontPath_(std::move(fontPath)), fontSize_(fontSize), align_(align) {
    setAnchor({0.5f, 0.5f});
    redraw();
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    redraw();
}

void Label::fitInto(Size box) {
    box_ = box;
    redraw();
}

std::optional<Image> Label::letter() const {
    if (!fontPath_ || text_.empty()) return std::nullopt;
    TextStyle style{*fontPath_, static_cast<int>(fontSize_ * kPixelsPerUnit), align_,
                    box_ ? static_cast<int>(box_->width * kPixelsPerUnit) : 0};
    // Wrapping sees to the width, so only the height is tested. A font size of 24 starts at 48
    // pixels and goes on to 45, 42 and 39 until the text fits. Rounding down takes off at least 1
    // each time, so the loop ends at size 1 at the latest.
    while (true) {
        auto image = graphics().drawText(text_, style);
        if (!image || !box_ || style.size <= 1 || inUnits(image->size()).height <= box_->height) return image;
        style.size = style.size * 19 / 20;
    }
}

void Label::redraw() {
    const auto image = letter();
    lettering_ = image ? graphics().makeTexture(*image, {}) : nullptr;
    // A box keeps its size even when there is no lettering.
    setSize(box_.value_or(lettering_ ? inUnits(lettering_->size()) : Size{}));
}

void Label::draw(DrawList& list, const Transform& toCanvas, Color tint) const {
    if (!lettering_) return;
    const Size drawn = inUnits(lettering_->size());
    // Heights count from the bottom, so lettering 40 high in a box of 100 starts at 60 and touches
    // the top.
    const Point corner{align_ == TextAlign::Centre ? (size().width - drawn.width) / 2 : 0,
                       size().height - drawn.height};
    list.addRect({lettering_}, toCanvas * Transform{.origin = corner}, drawn, tint);
}

}  // namespace engine
