#include "SquareFace.h"

#include "EmbeddedFonts.h"
#include "Logger.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QRawFont boldFace(int pixelSize) {
    QRawFont face(EmbeddedFonts::boldFaceData(), pixelSize);
    if (face.isValid()) {
        return face;
    }
    static bool logged = false;
    if (!logged) {
        Logger::shared().error("The embedded bold face cannot be read; the status item's texts "
                               "are drawn in the desktop's font");
        logged = true;
    }
    QFont font(QGuiApplication::font().family());
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    return QRawFont::fromFont(font);
}

// Digits, colons and percent signs only: the texts that need no shaping.
bool isPlainNumber(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u':' || c == u'%';
    });
}

// A position as Qt's text layout keeps it: in 64ths of a pixel, cut toward zero.
qreal fixed(qreal value) {
    return qreal(int(value * 64)) / 64;
}

} // namespace

SquareFace::SquareFace(int pixelSize) : face_(boldFace(pixelSize)) {}

const SquareFace::Line& SquareFace::line(const QString& text) const {
    if (const auto found = lines_.constFind(text); found != lines_.constEnd()) {
        return *found;
    }
    if (lines_.size() >= KEPT_LINES) {
        lines_.clear();
    }
    Line line;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    if (isPlainNumber(text)) {
        // Laid out glyph by glyph, as a QFont that prefers no shaping lays out digits and signs.
        glyphs = face_.glyphIndexesForString(text);
        const QList<QPointF> advances = face_.advancesForGlyphIndexes(glyphs);
        positions.reserve(glyphs.size());
        for (const QPointF& advance : advances) {
            positions.append(QPointF(line.advance, 0));
            line.advance += advance.x();
        }
    } else {
        // Anything else is shaped (kerned), as a QFont shapes it.
        QTextLayout layout(text);
        layout.setRawFont(face_);
        layout.beginLayout();
        QTextLine single = layout.createLine();
        layout.endLayout();
        line.advance = single.horizontalAdvance();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            glyphs.append(run.glyphIndexes());
            for (const QPointF& position : run.positions()) {
                positions.append(position - QPointF(0, single.ascent()));
            }
        }
    }
    // The ink as Qt's font engine bounds a run of glyphs: each glyph's box where the glyph is
    // drawn, its far edges from the next whole pixel, and the start of the baseline always
    // inside.
    qreal left = std::numeric_limits<qreal>::max();
    qreal top = std::numeric_limits<qreal>::max();
    qreal right = 0;
    qreal bottom = 0;
    for (qsizetype index = 0; index < glyphs.size(); ++index) {
        const QRectF box = face_.boundingRect(glyphs[index]);
        const QPointF at = positions[index] + box.topLeft();
        left = std::min(left, at.x());
        top = std::min(top, at.y());
        right = std::max(right, std::ceil(at.x()) + box.width());
        bottom = std::max(bottom, std::ceil(at.y()) + box.height());
    }
    if (left <= right) {
        line.ink = QRectF(left, top, right - left, bottom - top);
    }
    line.glyphs.setRawFont(face_);
    line.glyphs.setGlyphIndexes(glyphs);
    line.glyphs.setPositions(positions);
    return *lines_.insert(text, line);
}

qreal SquareFace::horizontalAdvance(const QString& text) const {
    return line(text).advance;
}

QRectF SquareFace::tightBoundingRect(const QString& text) const {
    return line(text).ink;
}

void SquareFace::draw(QPainter& painter, const QPointF& origin, const QString& text) const {
    // From where Qt's text layout starts a line drawn at the origin, to the same pixels.
    painter.drawGlyphRun(QPointF(fixed(origin.x()), origin.y()), line(text).glyphs);
}
