#pragma once

#include "CardView.h"

#include <optional>

class MoreInfoView;

// The maximum capacity: the charge gauge and percentage, explained in a popover.
class MaxCapacityView : public CardView {
    Q_OBJECT

public:
    explicit MaxCapacityView(std::optional<qint64> percent, QWidget* parent = nullptr);

    static QString text();
    static QString summary(qint64 percent);
    static MoreInfoView* moreInfoView(qint64 percent);
};
