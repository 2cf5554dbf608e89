#pragma once

#include "Drawable.h"
#include "PellumExport.h"

#include <QFont>
#include <QString>

class MeasuredFont;

// A line of the status item's text: the desktop's font, regular weight, in the text colour at
// 0.875 opacity. The line's height is the same in every family, its digits centred in it: the
// desktop's font decides the letters, never the item's height (Noto's and Cantarell's own lines
// are a sixth taller than DejaVu's, and two of them would not fit the panel).
class PELLUM_EXPORT MenuBarText : public Drawable {
public:
    static constexpr int ONE_LINE_SIZE = 11;
    static constexpr int TWO_LINE_SIZE = 9;
    static constexpr double OPACITY = 0.875;
    // In ems: DejaVu Sans' own line, which fits two 9 point lines in a 24 point panel.
    static constexpr double LINE_HEIGHT = 1.164;

    MenuBarText(QString text, int pixelSize);

    const QString& text() const { return text_; }
    const QFont& font() const;

    QSizeF size() const override { return size_; }
    void draw(QPainter& painter, const QPointF& origin, const DrawContext& context) const override;

private:
    QString text_;
    // Kept by MenuBarFonts for the life of the program.
    const MeasuredFont* font_;
    QSizeF size_;
};
