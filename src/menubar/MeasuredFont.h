#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>

// A font with its metrics, made once and kept, and the measures of the texts it was asked about:
// the status item draws the same few digits over and over, and measuring them again would ask
// the font database and shape them again each time. Main thread only.
class MeasuredFont {
public:
    explicit MeasuredFont(const QFont& font);

    const QFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return metrics_; }
    qreal horizontalAdvance(const QString& text) const;
    QRectF tightBoundingRect(const QString& text) const;

private:
    // Enough for every text the status item shows in a while; more are measured afresh.
    static constexpr qsizetype KEPT_TEXTS = 256;

    QFont font_;
    QFontMetricsF metrics_;
    mutable QHash<QString, qreal> advances_;
    mutable QHash<QString, QRectF> bounds_;
};
