#pragma once

#include "CardView.h"
#include "HealthMonths.h"

#include <optional>

class MoreInfoView;

// The maximum capacity: the charge gauge and percentage, explained in a popover that also shows
// the capacity over the months of the record, when it has any.
class MaxCapacityView : public CardView {
    Q_OBJECT

public:
    explicit MaxCapacityView(std::optional<qint64> percent, const QList<HealthMonth>& months = {},
                             QWidget* parent = nullptr);

    static QString text();
    static QString summary(qint64 percent);
    // Null when there is nothing to say: neither a percentage nor a month.
    static MoreInfoView* moreInfoView(std::optional<qint64> percent,
                                      const QList<HealthMonth>& months = {});
};
