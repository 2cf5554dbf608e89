#pragma once

#include "BatteryTypes.h"
#include "CardView.h"

class MoreInfoView;

// The battery's condition as the power report gives it, explained in a popover.
class HealthStatusView : public CardView {
    Q_OBJECT

public:
    explicit HealthStatusView(BatteryHealth status, QWidget* parent = nullptr);

    static QWidget* imageView(BatteryHealth status);
    static QWidget* textView(BatteryHealth status);
    static QString text();
    // For normal and service only.
    static MoreInfoView* moreInfoView(BatteryHealth status);
};
