#pragma once

#include "CardView.h"

#include <optional>

class MoreInfoView;

// The charge cycles so far out of the design cycles, explained in a popover; the count alone
// where the design count is not known.
class CyclesView : public CardView {
    Q_OBJECT

public:
    CyclesView(std::optional<qint64> currentCycles, std::optional<qint64> designCycles,
               QWidget* parent = nullptr);

    static QWidget* textView(qint64 currentCycles, std::optional<qint64> designCycles);
    static QString text1();
    static QString text2(qint64 designCycles);
    static QString summary(qint64 currentCycles, qint64 designCycles);
    static MoreInfoView* moreInfoView(qint64 currentCycles, qint64 designCycles);
};
