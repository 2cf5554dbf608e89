/*
 * Holds a font in two variants, with and without shaping, and picks one by the characters of the
 * text. fontFor() and metricsFor() both ask isPlainNumber(), so a text is drawn in the variant
 * that measured it. Advances and bounds are cached by text in separate tables.
 */
#include "MeasuredFont.h"

#include <algorithm>

namespace {
// Digits, colons and percent signs only: the texts that need no shaping.
bool isPlainNumber(QStringView text) {
    // all_of is true for an empty range, hence the first test. "12:30" passes; "80 %" does not,
    // because of the space.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u':' || c == u'%';
    });
}

QFont withoutShaping(QFont font) {
    // The flag is added to the font's existing strategy, which would otherwise be lost.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}
} // namespace

MeasuredFont::MeasuredFont(const QFont& font)
    : font_(font)
    , unshaped_(withoutShaping(font))
    , metrics_(font_)
    , unshapedMetrics_(unshaped_) {}

const QFont& MeasuredFont::fontFor(QStringView text) const {
    return isPlainNumber(text) ? unshaped_ : font_;
}

const QFontMetricsF& MeasuredFont::metricsFor(QStringView text) const {
    return isPlainNumber(text) ? unshapedMetrics_ : metrics_;
}

qreal MeasuredFont::horizontalAdvance(const QString& text) const {
    const auto found = advances_.constFind(text);
    if (found != advances_.constEnd()) {
        return *found;
    }
    // A full table is emptied as a whole before the insert, so it never holds more than 256 texts.
    if (advances_.size() >= KEPT_TEXTS) {
        advances_.clear();
    }
    return *advances_.insert(text, metricsFor(text).horizontalAdvance(text));
}

QRectF MeasuredFont::tightBoundingRect(const QString& text) const {
    const auto found = bounds_.constFind(text);
    if (found != bounds_.constEnd()) {
        return *found;
    }
    if (bounds_.size() >= KEPT_TEXTS) {
        bounds_.clear();
    }
    return *bounds_.insert(text, metricsFor(text).tightBoundingRect(text));
}
