#pragma once

#include <QLabel>
#include <QWidgetItem>

// The title of a settings section: bold 14, in the title colour, across the full width and
// leading-aligned, with 5 points below it; it sits 5 points higher than its place in the
// section, into the card's padding.
class SectionTitleView : public QLabel {
    Q_OBJECT

public:
    static constexpr int TOP_PADDING = -5;
    static constexpr int BOTTOM_PADDING = 5;

    SectionTitleView(const QString& text, QWidget* parent);

    // The colour the title is drawn in now.
    static QColor color();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Lays a section title out 5 points above its slot: the slot is as high as the text, and the
// title reaches from 5 points above the slot to its bottom, the last 5 points of it empty.
class SectionTitleItem : public QWidgetItem {
public:
    explicit SectionTitleItem(SectionTitleView* title) : QWidgetItem(title) {}

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    void setGeometry(const QRect& rect) override;
};

// Turns a text into a section title for the layout of the card that owns it.
QLayoutItem* sectionTitleStyle(const QString& text, QWidget& card);
