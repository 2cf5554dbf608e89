#pragma once

#include "Drawable.h"

#include <QFont>
#include <QString>

class MeasuredFont;

// A line of the status item's text: the desktop's font, regular weight, in the text colour at
// 0.875 opacity.
class MenuBarText : public Drawable {
public:
    static constexpr int ONE_LINE_SIZE = 11;
    static constexpr int TWO_LINE_SIZE = 9;
    static constexpr double OPACITY = 0.875;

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
