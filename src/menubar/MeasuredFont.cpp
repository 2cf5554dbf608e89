#include "MeasuredFont.h"

MeasuredFont::MeasuredFont(const QFont& font) : font_(font), metrics_(font_) {}

qreal MeasuredFont::horizontalAdvance(const QString& text) const {
    const auto found = advances_.constFind(text);
    if (found != advances_.constEnd()) {
        return *found;
    }
    if (advances_.size() >= KEPT_TEXTS) {
        advances_.clear();
    }
    return *advances_.insert(text, metrics_.horizontalAdvance(text));
}

QRectF MeasuredFont::tightBoundingRect(const QString& text) const {
    const auto found = bounds_.constFind(text);
    if (found != bounds_.constEnd()) {
        return *found;
    }
    if (bounds_.size() >= KEPT_TEXTS) {
        bounds_.clear();
    }
    return *bounds_.insert(text, metrics_.tightBoundingRect(text));
}
