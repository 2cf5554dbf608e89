#pragma once

#include "MenuBarHostFormView.h"

#include <QWidget>
#include <memory>

// A picture of a strip of a desktop panel with the status item on it as the desktop's host will
// show it: the item sits on the panel a little left of and above the picture's centre.
class SettingsMBIMockupView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize PICTURE_SIZE{200, 60};
    static constexpr double ITEM_MINIMUM_HEIGHT = 22;
    static constexpr double ITEM_SHIFT_LEFT = 5;
    static constexpr double ITEM_SHIFT_UP = 7;

    explicit SettingsMBIMockupView(std::unique_ptr<MenuBarHostFormView> itemView,
                                   QWidget* parent = nullptr);

    const MenuBarHostFormView& itemView() const { return *itemView_; }
    // Where the item is drawn, in the view's coordinates.
    QRectF itemRect() const;
    // The panel's colour in the picture for the appearance in force, and its foreground, which
    // a host that recolours the item draws it in.
    static QColor panelColor();
    static QColor inkColor();
    // The resource of the picture for the appearance in force.
    static QString pictureResource();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<MenuBarHostFormView> itemView_;
};
