#pragma once

#include "Drawable.h"

#include <QWidget>
#include <memory>

// A picture of a strip of a desktop panel with the status item's content on it, as it would look
// there: the content sits on the panel a little left of and above the picture's centre.
class SettingsMBIMockupView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize PICTURE_SIZE{200, 60};
    static constexpr double ITEM_MINIMUM_HEIGHT = 22;
    static constexpr double ITEM_SHIFT_LEFT = 5;
    static constexpr double ITEM_SHIFT_UP = 7;

    explicit SettingsMBIMockupView(std::unique_ptr<Drawable> itemView, QWidget* parent = nullptr);

    const Drawable& itemView() const { return *itemView_; }
    // Where the content is drawn, in the view's coordinates.
    QRectF itemRect() const;
    // The panel colour of the picture for the appearance in force, which the content's text
    // colour is chosen against.
    static QColor panelColor();
    // The item's ink on that panel, white or black, as the panel's own text would be.
    static QColor inkColor();
    // The resource of the picture for the appearance in force.
    static QString pictureResource();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Drawable> itemView_;
};
