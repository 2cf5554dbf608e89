#pragma once

#include "PellumExport.h"

#include <QWidget>

// A bubble that hangs below a point with its arrow pointing up at it, holding a card's more-info
// view. It closes itself when the user clicks outside it.
class PELLUM_EXPORT MoreInfoPopover : public QWidget {
    Q_OBJECT

public:
    static constexpr int ARROW_HEIGHT = 9;
    static constexpr int ARROW_WIDTH = 18;
    static constexpr int CORNER_RADIUS = 8;
    // The least room kept between the bubble and the screen's edges.
    static constexpr int SCREEN_MARGIN = 4;

    // Takes the content over.
    MoreInfoPopover(QWidget* content, QWidget* parent);

    QWidget* content() const { return content_; }
    // The arrow's tip in the popover's coordinates.
    QPoint arrowTip() const { return {arrowX_, 0}; }

    // Shows the popover with its arrow's tip at the point (global coordinates), kept on the screen.
    void showAt(const QPoint& anchor);

    // The bubble drawn into an image of its own size at the ratio, for pictures of it.
    QImage render(qreal devicePixelRatio);

Q_SIGNALS:
    // It was hidden, by the user's click outside or by the program.
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* content_;
    int arrowX_;
};
