#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>

// A font with its metrics, made once and kept, and the measures of the texts it was asked about:
// the status item draws the same few digits over and over, and measuring them again would ask
// the font database and shape them again each time. Main thread only.
//
// Digits, colons and percent signs are laid out without the shaping engine: they come out the
// same pixel for pixel, and a status item that shows only a charge and a time then never loads
// the engine (about half a megabyte). Any other text is shaped as usual.
class MeasuredFont {
public:
    explicit MeasuredFont(const QFont& font);

    const QFont& font() const { return font_; }
    // The font to draw `text` in, the same one that measured it.
    const QFont& fontFor(QStringView text) const;
    const QFontMetricsF& metrics() const { return metrics_; }
    qreal horizontalAdvance(const QString& text) const;
    QRectF tightBoundingRect(const QString& text) const;

private:
    // Enough for every text the status item shows in a while; more are measured afresh.
    static constexpr qsizetype KEPT_TEXTS = 256;

    const QFontMetricsF& metricsFor(QStringView text) const;

    QFont font_;
    QFont unshaped_;
    QFontMetricsF metrics_;
    QFontMetricsF unshapedMetrics_;
    mutable QHash<QString, qreal> advances_;
    mutable QHash<QString, QRectF> bounds_;
};
