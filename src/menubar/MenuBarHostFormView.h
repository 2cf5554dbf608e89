#pragma once

#include "Drawable.h"
#include "MenuBarItemSelectedItemView.h"
#include "PellumExport.h"
#include "StatusItemForm.h"

#include <QFont>
#include <memory>
#include <optional>

// The status item as the desktop's host draws it, for a picture of the panel elsewhere (the
// settings' previews), drawn by the code that draws the item:
//
// - where the host puts the squares in a cell (a status notifier host, or an XEmbed tray), the
//   square it draws for its cell: the smallest of the item's squares that covers the cell at
//   the host's pixel ratio (the item gives a host that draws the largest it is given none
//   larger). It is shown at SQUARE_ZOOM points per point of the cell (a cell larger than SIZE
//   as one of SIZE), so the few pixels of a panel's cell can be seen in a settings window: a
//   square of SIZE pixels and more is the one layout at any size and is drawn anew at the larger
//   size, a smaller one has a layout of its own in whole pixels and is magnified pixel for pixel;
// - where the host draws a symbolic icon and a label (GNOME Shell's extension), the icon at the
//   cell's size in the bar's foreground, then the label in the bar's font (the desktop's, bold),
//   both centred on one line, at the panel's own size. Without the icon element the icon's room
//   stays empty, as the shell shows a blank icon there.
class PELLUM_EXPORT MenuBarHostFormView : public Drawable {
public:
    static constexpr double SQUARE_ZOOM = 2.0;
    // Between the icon and the label, as in GNOME Shell's status area.
    static constexpr double LABEL_SPACING = 2.0;

    // `cellPixels` as the status item gives it, at one pixel per point; `hostRatio` the pixels
    // per point the host draws at (the screen's).
    // `labelFont` is the host's, where it is known.
    MenuBarHostFormView(MenuBarElements shown, std::unique_ptr<Drawable> icon, StatusItemForm form,
                        int cellPixels, double hostRatio = 1.0,
                        std::optional<QFont> labelFont = std::nullopt);

    const MenuBarElements& shown() const { return shown_; }
    // The icon element's picture; drawn only where the element is shown.
    const Drawable& icon() const { return *icon_; }
    StatusItemForm form() const { return form_; }
    int cellPixels() const { return cellPixels_; }

    // The square a host draws in a cell of that side in its own pixels.
    static int squarePixels(int cellPixels);
    // What the host's picture draws of the shown elements; the others are only in the tool tip.
    MenuBarElements drawn() const;
    // The label's text ("37% 4:29"), empty in the square forms.
    QString labelText() const;
    // The label's font: the host's, or else the desktop's font as Qt knows it in bold at its own
    // size, as GNOME Shell's panel draws it.
    const QFont& labelFont() const { return labelFont_; }
    static QFont desktopLabelFont();

    QSizeF size() const override;
    // The square forms keep their own plate and ink; the labelled form is drawn in the context's
    // text colour, as the shell recolours it to its bar.
    void draw(QPainter& painter, const QPointF& origin, const DrawContext& context) const override;

private:
    void drawSquare(QPainter& painter, const QPointF& origin) const;
    void drawLabelled(QPainter& painter, const QPointF& origin, const QColor& ink) const;

    MenuBarElements shown_;
    std::unique_ptr<Drawable> icon_;
    StatusItemForm form_;
    int cellPixels_;
    double hostRatio_;
    QFont labelFont_;
};
