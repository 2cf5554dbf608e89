#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>

class CardView;

// One section of the dashboard: two rows of two cards, 10 points apart.
class DashboardSection : public QWidget {
    Q_OBJECT

public:
    static constexpr int SPACING = 10;
    static constexpr int SIDE = 2 * 100 + SPACING;

    explicit DashboardSection(QWidget* parent = nullptr);

    // The cards, first row left to right, then the second.
    virtual QList<CardView*> cards() const = 0;

protected:
    // Where the card of a row and column sits.
    static QPoint position(int row, int column) {
        return {column * (100 + SPACING), row * (100 + SPACING)};
    }
};
