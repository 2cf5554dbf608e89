/*
 * Supplies shared fonts from two builders, one using the application font's family and one the
 * embedded family. Each shared style is a function-local static, built on its first call and
 * returned by reference from then on. The family is therefore read once per style, and a later
 * change of the application font does not reach a style already built.
 */
#include "TextStyles.h"

#include "EmbeddedFonts.h"

#include <QGuiApplication>

namespace {

QFont dashboardFont(int pixelSize, QFont::Weight weight) {
    QFont font(EmbeddedFonts::dashboardFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

namespace TextStyles {

// Only the family comes from the application font; its size, weight and slant are not carried
// over. The font is built anew on each call, so unlike the shared styles it follows the
// application font of the moment.
QFont systemFont(int pixelSize, QFont::Weight weight) {
    QFont font(QGuiApplication::font().family());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

const QFont& settingsFontHeavy13() {
    static const QFont font = systemFont(13, QFont::ExtraBold);
    return font;
}

const QFont& settingsFontBold14() {
    static const QFont font = systemFont(14, QFont::Bold);
    return font;
}

const QFont& settingsFontRegular12() {
    static const QFont font = systemFont(12, QFont::Normal);
    return font;
}

const QFont& settingsFontRegular10() {
    static const QFont font = systemFont(10, QFont::Normal);
    return font;
}

const QFont& settingsFontRegular8() {
    static const QFont font = systemFont(8, QFont::Normal);
    return font;
}

const QFont& settingsFontRegular13() {
    static const QFont font = systemFont(13, QFont::Normal);
    return font;
}

const QFont& dashboardFontSemibold9() {
    static const QFont font = dashboardFont(9, QFont::DemiBold);
    return font;
}

const QFont& dashboardFontSemibold10() {
    static const QFont font = dashboardFont(10, QFont::DemiBold);
    return font;
}

const QFont& dashboardFontSemibold12() {
    static const QFont font = dashboardFont(12, QFont::DemiBold);
    return font;
}

const QFont& dashboardFontBold14() {
    static const QFont font = dashboardFont(14, QFont::Bold);
    return font;
}

const QFont& dashboardFontBold12() {
    static const QFont font = dashboardFont(12, QFont::Bold);
    return font;
}

const QFont& dashboardFontRegular12() {
    static const QFont font = dashboardFont(12, QFont::Normal);
    return font;
}

} // namespace TextStyles
