#pragma once

#include "BouncingSymbol.h"
#include "Drawable.h"
#include "MoreInfoPopover.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

// A small button that shows an icon and a chevron and opens a popover below itself: the chevron
// turns into a cross while the popover is open. The popover's content is built afresh each time it
// opens. Its plate darkens while the pointer is over it, and the chevron bounces each time the
// pointer enters or leaves.
class SettingsMBIPopoverButtonView : public QAbstractButton {
    Q_OBJECT

public:
    using IconSource = std::function<std::unique_ptr<Drawable>()>;
    using ViewSource = std::function<QWidget*()>;

    static constexpr QSize SIZE{52, 28};
    static constexpr int SPACING = 5;
    static constexpr double CORNER_RADIUS = 5;
    static constexpr double SYMBOL_POINT_SIZE = 10;
    static constexpr double SYMBOL_WIDTH = 10;
    static constexpr double SYMBOL_OPACITY = 0.5;
    static constexpr double HOVERED_OPACITY = 1.0;
    static constexpr double IDLE_OPACITY = 0.5;
    // How long after the popover closes the button decides whether a click on it closed it.
    static constexpr int DISMISS_CHECK_MS = 100;
    // The room between the popover's edge and its content.
    static constexpr int POPOVER_MARGIN = 12;

    SettingsMBIPopoverButtonView(IconSource icon, ViewSource showView, QWidget* parent = nullptr);

    bool onHovering() const { return onHovering_; }
    bool showPopover() const { return showPopover_; }
    bool isShown() const { return isShown_; }
    bool justTapped() const { return justTapped_; }
    // Runs DISMISS_CHECK_MS after the popover closed, unless it opened again in between.
    const QTimer& dismissCheck() const { return dismissCheck_; }
    QString symbolName() const;
    // The icon as drawn now.
    const Drawable& iconView() const { return *iconDrawable_; }
    double plateOpacity() const { return onHovering_ ? HOVERED_OPACITY : IDLE_OPACITY; }
    // The popover while it is open, and its content (the view the source built).
    MoreInfoPopover* popover() const { return popover_; }
    QWidget* shownView() const { return shownView_; }
    // Where the popover's arrow points: the middle of the button's bottom edge, globally.
    QPoint popoverAnchor() const;

    // Draws the icon again, after what it shows changed.
    void refreshIcon();
    void setOnHovering(bool hovering);

Q_SIGNALS:
    void popoverStateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tap();
    void setShowPopover(bool show);
    void setIsShown(bool shown);
    void openPopover();
    // The screen's room for popovers, in global coordinates.
    QRect screenArea() const;
    // Scrolls the page so that a popover of the height fits below the button, as far as it can.
    void makeRoomBelow(int height);
    void keepOnScreen(QWidget& popover) const;

    IconSource icon_;
    ViewSource showView_;
    std::unique_ptr<Drawable> iconDrawable_;
    bool onHovering_ = false;
    bool showPopover_ = false;
    bool isShown_ = false;
    bool justTapped_ = false;
    QPointer<MoreInfoPopover> popover_;
    QPointer<QWidget> shownView_;
    BouncingSymbol symbol_{*this};
    QTimer dismissCheck_;
};
