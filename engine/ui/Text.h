#pragma once
// A label. With richText on, its text is parsed for tags (see RichText.h) and what a reader sees is
// parsedText(); with it off, the text shows as written. Lines are laid out in the rect with the
// same measure headless and in the window, so a test can read the wrapping a player sees.
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
public:
    struct Def {
        std::string text{};
        int fontSize = 32;
        Color color = Color::white;
        TextAnchor alignment = TextAnchor::UpperLeft;
        TextOverflow overflow = TextOverflow::Wrap;
        bool richText = true;
        bool raycastTarget = false;
    };
    Text() { raycastTarget = false; }
    explicit Text(const Def& d);

    const std::string& text() const { return text_; }
    void SetText(std::string_view t) { text_.assign(t); }
    bool richText = true;
    // In canvas units.
    int fontSize = 32;
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    TextOverflow overflow = TextOverflow::Wrap;
    float lineSpacing = 1.0f;
    // Shrinks the size (never below the minimum) until the text fits the rect.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The visible text: tags removed when rich text is on.
    std::string parsedText() const;
    // The width without wrapping, and the height when wrapped in the current rect width.
    float preferredWidth() const;
    float preferredHeight() const;
    Vector2 preferredSize() const override { return {preferredWidth(), preferredHeight()}; }
    // The font size best fit settled on (fontSize without best fit).
    int appliedFontSize() { return Layout().size; }
    // The lines as drawn.
    const ui::TextLayoutResult& layout() { return Layout().result; }

    void SetNativeSize() override;
    void Paint(UiPaint& paint) override;

private:
    struct Cache {
        std::string text{};
        bool rich = true;
        int fontSize = 0;
        bool bold = false, italic = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        TextOverflow overflow = TextOverflow::Wrap;
        float lineSpacing = 1.0f;
        bool bestFit = false;
        int minSize = 0, maxSize = 0;
        Vector2 box;
        Color color;
        bool valid = false;
        int size = 0;
        ui::TextLayoutResult result;
    };
    const Cache& Layout();
    ui::TextLayoutResult LayoutAt(int size, const Vector2& box, TextOverflow overflow) const;
    ui::RichStyle BaseStyle(int size) const;

    std::string text_;
    NotCopied<Cache> cache_;
};

}  // namespace engine
