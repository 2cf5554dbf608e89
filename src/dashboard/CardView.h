#pragma once

#include <QTimer>
#include <QWidget>

class MoreInfoButton;
class MoreInfoPopover;

// A 100 by 100 tile: a title at the top, an image midway and a text at the bottom. A card that
// has a more-info view shows a button in its lower right corner, outlines itself while hovered,
// and opens the view in a popover below itself when tapped anywhere.
class CardView : public QWidget {
    Q_OBJECT

public:
    static constexpr int SIDE = 100;
    static constexpr double CORNER_RADIUS = 10;
    static constexpr double OUTLINE_WIDTH = 2;
    static constexpr double OUTLINE_OPACITY = 0.2;
    static constexpr int TITLE_TOP_PADDING = 10;
    // The more-info button's centre, from the right and bottom edges.
    static constexpr int BUTTON_INSET = 9;
    // The popover's anchor, as a share of the width along the bottom edge.
    static constexpr double ANCHOR_SHARE = 0.9;
    // How long after the popover closes the card decides whether it was closed by a tap on it.
    static constexpr int DISMISS_CHECK_MS = 100;

    // Takes the views over; moreInfoView may be null.
    CardView(QString title, QWidget* imageView, QWidget* textView, QWidget* moreInfoView,
             QWidget* parent = nullptr);

    const QString& title() const { return title_; }
    QWidget* imageView() const { return imageView_; }
    QWidget* textView() const { return textView_; }
    // Null for a card without more info.
    QWidget* moreInfoView() const;
    MoreInfoButton* moreInfoButton() const { return button_; }
    MoreInfoPopover* popover() const { return popover_; }

    bool cardHovered() const { return cardHovered_; }
    bool showPopover() const { return showPopover_; }
    bool isPopoverShown() const { return isPopoverShown_; }
    bool justTapped() const { return justTapped_; }
    // Runs DISMISS_CHECK_MS after the popover closed, unless it opened again in between.
    const QTimer& dismissCheck() const { return dismissCheck_; }
    double outlineOpacity() const;

    // The height of the title with the padding above it.
    static int titleHeight();
    // The title's face, drawn centred across the whole width of the card.
    static QFont titleFont();
    // The popover's anchor in global coordinates.
    QPoint popoverAnchor() const;

    // What a single tap anywhere on the card does.
    void tap();

Q_SIGNALS:
    void popoverStateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setCardHovered(bool hovered);
    void setShowPopover(bool show);
    void setIsPopoverShown(bool shown);

    QString title_;
    QWidget* imageView_;
    QWidget* textView_;
    MoreInfoPopover* popover_ = nullptr;
    MoreInfoButton* button_ = nullptr;
    bool cardHovered_ = false;
    bool showPopover_ = false;
    bool isPopoverShown_ = false;
    bool justTapped_ = false;
    bool pressed_ = false;
    QTimer dismissCheck_;
};
