#pragma once

#include <optional>
#include <string>

#include "engine/graphics/Graphics.h"
#include "engine/scene/Node.h"

namespace engine {

// Text in a TrueType font, centred on its position and white until tinted. Without its font it draws nothing.
class Label : public Node {
public:
    // `font` names an asset; ".ttf" may be left off.
    static Label* create(const std::string& text, const std::string& font, float fontSize,
                         TextAlign align = TextAlign::Centre);
    static Label* createWithSystemFont(const std::string& text, const std::string& family, float fontSize,
                                       TextAlign align = TextAlign::Centre);

    Label(std::string text, std::optional<std::string> fontPath, float fontSize, TextAlign align);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    // The label takes this size. The text hangs from its top, wrapped, and shrunk as far as it must be to fit.
    void fitInto(Size box);

    void draw(DrawList& list, const Transform& toCanvas, Color tint) const override;

private:
    std::optional<Image> letter() const;
    void redraw();

    std::string text_;
    std::optional<std::string> fontPath_;
    float fontSize_;
    TextAlign align_;
    std::optional<Size> box_;
    RefPtr<Texture> lettering_;
};

}  // namespace engine
