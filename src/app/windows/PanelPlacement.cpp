#include "PanelPlacement.h"

#include <algorithm>
#include <utility>

namespace {

qint64 squaredDistance(QPoint point, const QRect& rect) {
    const qint64 dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const qint64 dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return dx * dx + dy * dy;
}

} // namespace

PanelPlacement::PanelPlacement(QList<Screen> screens, QSize panelSize)
    : screens_(std::move(screens))
    , size_(panelSize) {
    if (screens_.isEmpty()) {
        const QRect area(QPoint(0, 0), size_);
        screens_.append({area, area});
    }
}

QPoint PanelPlacement::corner() const {
    const Screen& screen = screens_.front();
    const QRect& area = screen.available;
    const int width = size_.width();
    const int height = size_.height();
    Edge edge = Edge::top;
    if (area.top() > screen.geometry.top()) {
        edge = Edge::top;
    } else if (area.bottom() < screen.geometry.bottom()) {
        edge = Edge::bottom;
    } else if (area.left() > screen.geometry.left()) {
        edge = Edge::left;
    } else if (area.right() < screen.geometry.right()) {
        edge = Edge::right;
    }
    const int right = area.right() + 1 - GAP - width;
    const int bottom = area.bottom() + 1 - GAP - height;
    QPoint corner;
    switch (edge) {
    case Edge::bottom:
        corner = {right, bottom};
        break;
    case Edge::left:
        corner = {area.left() + GAP, bottom};
        break;
    case Edge::right:
        corner = {right, bottom};
        break;
    case Edge::top:
    case Edge::none:
        corner = {right, area.top() + GAP};
        break;
    }
    // Inside the area; on a screen smaller than the dashboard, its top left part.
    return {std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - width)),
            std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height))};
}

PanelPlacement::Edge PanelPlacement::edgeAt(QPoint point, const QRect& available) {
    // A point in the area a panel reserves lies outside the available area.
    if (point.y() < available.top()) {
        return Edge::top;
    }
    if (point.y() > available.bottom()) {
        return Edge::bottom;
    }
    if (point.x() < available.left()) {
        return Edge::left;
    }
    if (point.x() > available.right()) {
        return Edge::right;
    }
    // A panel that reserves nothing (or a host that gives a point just beside its panel): the
    // edge whose strip holds the point. The top and bottom strips come first: an item at an end
    // of a horizontal panel is as near to the side of the screen as to its top or bottom, and
    // horizontal panels are by far the commoner.
    const auto nearer = [](std::pair<Edge, int> first, std::pair<Edge, int> second) {
        const auto nearest = second.second < first.second ? second : first;
        return nearest.second < EDGE_STRIP ? nearest.first : Edge::none;
    };
    const Edge vertical = nearer({Edge::top, point.y() - available.top()},
                                 {Edge::bottom, available.bottom() - point.y()});
    if (vertical != Edge::none) {
        return vertical;
    }
    return nearer({Edge::left, point.x() - available.left()},
                  {Edge::right, available.right() - point.x()});
}

const PanelPlacement::Screen& PanelPlacement::screenFor(QPoint point) const {
    const auto nearest = std::min_element(
        screens_.begin(), screens_.end(), [point](const Screen& a, const Screen& b) {
            return squaredDistance(point, a.geometry) < squaredDistance(point, b.geometry);
        });
    return *nearest;
}

QPoint PanelPlacement::place(QPoint point, std::optional<QRect> itemGeometry) const {
    const int width = size_.width();
    const int height = size_.height();
    std::optional<QRect> item;
    if (itemGeometry && itemGeometry->isValid()) {
        item = itemGeometry;
    } else if (!point.isNull() && edgeAt(point, screenFor(point).available) != Edge::none) {
        // A point away from every edge is no point on a panel's status area.
        item = QRect(point, QSize(1, 1));
    }
    if (!item) {
        return corner();
    }
    const QRect area = screenFor(item->center()).available;
    const auto inside = [&](QPoint corner) {
        return QPoint(
            std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - width)),
            std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height)));
    };

    const int centredX = item->center().x() - width / 2;
    const int centredY = item->center().y() - height / 2;
    QPoint corner;
    switch (edgeAt(item->center(), area)) {
    case Edge::top:
        corner = {centredX, std::max(item->bottom() + 1, area.top()) + GAP};
        break;
    case Edge::bottom:
        corner = {centredX, std::min(item->top(), area.bottom() + 1) - GAP - height};
        break;
    case Edge::left:
        corner = {std::max(item->right() + 1, area.left()) + GAP, centredY};
        break;
    case Edge::right:
        corner = {std::min(item->left(), area.right() + 1) - GAP - width, centredY};
        break;
    case Edge::none: {
        // An item away from every edge: below it where there is room, else above it.
        int y = item->bottom() + 1 + GAP;
        if (y + height > area.bottom() + 1) {
            y = item->top() - GAP - height;
        }
        corner = {centredX, y};
        break;
    }
    }
    return inside(corner);
}
