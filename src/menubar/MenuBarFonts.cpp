#include "MenuBarFonts.h"

#include "MeasuredFont.h"
#include "SquareFace.h"
#include "TextStyles.h"

#include <QGuiApplication>
#include <map>
#include <memory>
#include <utility>

namespace {

// The fonts made so far, by their key. Never destroyed: a font outliving the application would
// be torn down after the font engines.
template <typename Font, typename Key> std::unique_ptr<Font>& kept(const Key& key) {
    static auto* const all = new std::map<Key, std::unique_ptr<Font>>;
    return (*all)[key];
}

} // namespace

namespace MenuBarFonts {

const MeasuredFont& text(int pixelSize) {
    // By family, so that a change of the desktop's font is followed.
    std::unique_ptr<MeasuredFont>& font =
        kept<MeasuredFont>(std::pair(QGuiApplication::font().family(), pixelSize));
    if (!font) {
        font = std::make_unique<MeasuredFont>(TextStyles::systemFont(pixelSize, QFont::Normal));
    }
    return *font;
}

const SquareFace& square(int pixelSize) {
    std::unique_ptr<SquareFace>& face = kept<SquareFace>(pixelSize);
    if (!face) {
        face = std::make_unique<SquareFace>(pixelSize);
    }
    return *face;
}

} // namespace MenuBarFonts
