#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QRectF>
#include <QString>

class QPainter;

// The program's bold face at one pixel size, for the texts of the square forms, measured and
// drawn straight from the embedded file. A QFont is found through Qt's font database, which holds
// every font installed on the machine: on a desktop with a few thousand fonts, filling it is most
// of the program's start-up, and megabytes of it stay on the heap for good. The squares show
// digits, "%", ":", "?", "h" and "m" of one face, which need none of that. The measures and the
// pictures are those of the same face as a QFont that lays out digits and signs without shaping
// (see MeasuredFont), pixel for pixel. Main thread only.
class SquareFace {
public:
    explicit SquareFace(int pixelSize);

    qreal horizontalAdvance(const QString& text) const;
    // The ink's bounds, from the start of the baseline.
    QRectF tightBoundingRect(const QString& text) const;
    // Draws the text in the painter's pen, its baseline starting at `origin`.
    void draw(QPainter& painter, const QPointF& origin, const QString& text) const;

private:
    struct Line {
        QGlyphRun glyphs;
        qreal advance = 0;
        QRectF ink;
    };
    // Enough for every text the status item shows in a while; more are laid out afresh.
    static constexpr qsizetype KEPT_LINES = 256;

    const Line& line(const QString& text) const;

    QRawFont face_;
    mutable QHash<QString, Line> lines_;
};
