#pragma once

#include "CardView.h"

#include <optional>

class BaselineTextView;

// The charge: a gauge over the percentage.
class ChargeNowView : public CardView {
    Q_OBJECT

public:
    explicit ChargeNowView(std::optional<qint64> percent, QWidget* parent = nullptr);

    // The percentage as a large number with a small percent sign; the capacity card shows it too.
    static BaselineTextView* textView(qint64 percent);
};
