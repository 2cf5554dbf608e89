#pragma once

#include "CardTextCommonStyle.h"

#include <QWidget>

class QTextLayout;

// The common card text: at most two centred lines that shrink, down to a tenth of their size,
// rather than being cut.
class GenericTextView : public QWidget {
    Q_OBJECT

public:
    static constexpr int MAX_LINES = 2;
    static constexpr double MINIMUM_SCALE = 0.1;
    static constexpr int SIDE_PADDING = 5;
    static constexpr int BOTTOM_PADDING = 10;

    GenericTextView(QString text, std::optional<CardColor> color, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    CardColor color() const { return CardTextCommonStyle{color_}.foreground(); }

    // How the text is set in a view of this width: its scale, line count and height.
    struct Fit {
        double scale;
        int lines;
        double height;
    };
    Fit fit(double width) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut(QTextLayout& layout, double lineWidth) const;

    QString text_;
    std::optional<CardColor> color_;
};
