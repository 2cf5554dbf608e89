#pragma once

#include "CardTextCommonStyle.h"

#include <QFont>
#include <QList>
#include <QWidget>

// Rows of texts of different sizes that sit on one baseline, e.g. a large number followed by a
// small unit. The rows are centred across the view.
class BaselineTextView : public QWidget {
    Q_OBJECT

public:
    struct Run {
        QString text;
        QFont font;
        double trailingPadding = 0;
    };
    struct Row {
        QList<Run> runs;
        double spacing = 0;
    };
    struct Padding {
        double sides;
        double bottom;
    };

    BaselineTextView(QList<Row> rows, double rowSpacing, Padding padding,
                     std::optional<CardColor> color, QWidget* parent = nullptr);

    // The rows' texts, each row's runs joined without spaces, rows separated by line breaks.
    QString text() const;
    CardColor color() const { return CardTextCommonStyle{color_}.foreground(); }
    const QList<Row>& rows() const { return rows_; }
    // The baseline of each row, in the view's coordinates.
    QList<double> baselines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double rowWidth(const Row& row) const;
    double contentHeight() const;

    QList<Row> rows_;
    double rowSpacing_;
    Padding padding_;
    std::optional<CardColor> color_;
};
