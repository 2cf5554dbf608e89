#pragma once

#include "PellumExport.h"

#include <QObject>
#include <QVariantAnimation>

class QColor;
class QPainter;
class QPointF;
class QString;
class QWidget;

// The symbol of a small button, animated two ways: it bounces up once (when the pointer comes),
// and a new symbol grows in from half its size as it replaces the old one (a chevron turning into
// a cross). The button says when; this draws the symbol at each step.
class PELLUM_EXPORT BouncingSymbol : public QObject {
    Q_OBJECT

public:
    static constexpr int BOUNCE_MS = 300;
    static constexpr int REPLACE_MS = BOUNCE_MS / 2;
    static constexpr double BOUNCE_HEIGHT = 2.5;

    // Repaints the view at each step; both animations start out finished. A member of the view,
    // not its child.
    explicit BouncingSymbol(QWidget& view);

    // Plays the bounce, or plays it again from the start.
    void bounce();
    // Plays the replacement from the start: the symbol drawn from now on is the new one.
    void replace();

    // Draws the symbol with its centre at the point when at rest, the side it has in full and
    // its opacity in full.
    void draw(QPainter& painter, const QString& symbol, const QPointF& centre, double side,
              const QColor& color, double opacity) const;

private:
    QWidget& view_;
    QVariantAnimation bounce_;
    QVariantAnimation replace_;
};
