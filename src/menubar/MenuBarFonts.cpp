#include "MenuBarFonts.h"

#include "EmbeddedFonts.h"
#include "MeasuredFont.h"
#include "TextStyles.h"

#include <QGuiApplication>
#include <map>
#include <memory>
#include <utility>

namespace {

using Fonts = std::map<std::pair<QString, int>, std::unique_ptr<MeasuredFont>>;

// Never destroyed: a font outliving the application would be torn down after the font database.
Fonts& fonts(int kind) {
    static auto* const all = new std::map<int, Fonts>;
    return (*all)[kind];
}

template <typename Make>
const MeasuredFont& kept(int kind, const QString& family, int pixelSize, Make make) {
    std::unique_ptr<MeasuredFont>& font = fonts(kind)[{family, pixelSize}];
    if (!font) {
        font = std::make_unique<MeasuredFont>(make());
    }
    return *font;
}

} // namespace

namespace MenuBarFonts {

const MeasuredFont& text(int pixelSize) {
    // By family, so that a change of the desktop's font is followed.
    return kept(0, QGuiApplication::font().family(), pixelSize,
                [pixelSize] { return TextStyles::systemFont(pixelSize, QFont::Normal); });
}

const MeasuredFont& square(int pixelSize) {
    const QString family = EmbeddedFonts::boldFamily();
    return kept(1, family, pixelSize, [&family, pixelSize] {
        // The program's own face, the same on every desktop, and bold: the strokes of a regular
        // face at 9 pixels are thinner than a pixel and fade into the plate.
        QFont font(family);
        font.setPixelSize(pixelSize);
        font.setWeight(QFont::Bold);
        return font;
    });
}

} // namespace MenuBarFonts
