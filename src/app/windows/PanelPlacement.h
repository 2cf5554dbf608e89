#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// Where the dashboard panel goes for a click on the status item: next to the item and never
// over the desktop's panel that holds it. The panel's edge is read from where the item lies
// against the screen's available area (what the desktop's panels leave free): above that area's
// top or in its top strip is a top panel, and likewise at the bottom and then at the sides. The
// dashboard then opens below a top panel, above a bottom one and beside a side one, inside the
// available area.
//
// Where the item's place is not known (the host gave no point, or one that cannot lie in a
// status area at an edge of a screen, such as a point inside the host's own widget), the
// dashboard opens in the corner of the primary screen nearest the status area: at the end of
// the edge whose panel reserves room (top, then bottom, then the sides; top where none does),
// the right end of a horizontal panel and the bottom end of a vertical one, where status areas
// sit. Never in the middle of the user's work.
class PanelPlacement {
public:
    // A screen as the placement sees it.
    struct Screen {
        QRect geometry;
        QRect available;
    };
    enum class Edge { top, bottom, left, right, none };

    // How far from an edge of the available area a click still counts as one on a panel at
    // that edge: the thickest panels the desktops offer by default, and some more.
    static constexpr int EDGE_STRIP = 64;
    // The gap between the item (or the panel) and the dashboard.
    static constexpr int GAP = 4;

    // The screens in the desktop's order, the primary one first.
    PanelPlacement(QList<Screen> screens, QSize panelSize);

    // The top left corner of the dashboard for a click at the point (screen coordinates, null
    // when the host gave none) on an item whose geometry is given where it is known. Without
    // either, the dashboard opens in the corner nearest the status area.
    QPoint place(QPoint point, std::optional<QRect> itemGeometry) const;
    // That corner.
    QPoint corner() const;

    // The edge whose panel holds the item at the point, against the available area.
    static Edge edgeAt(QPoint point, const QRect& available);
    // The screen that shows the point, or the nearest one; the primary screen without screens.
    const Screen& screenFor(QPoint point) const;

private:
    QList<Screen> screens_;
    QSize size_;
};
