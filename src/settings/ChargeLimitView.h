#pragma once

#include "MakeBackgroundRectangle.h"

class ChargeLimitProvider;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The "Charge limit" section of the Battery page: the switch that limits charging, the level at
// which charging stops (50–100 %, in fives) and, where the battery has one, the level below which
// it starts again; the limit the system reports, read back; "Charge to 100 % once"; the offer to
// apply a limit that the firmware forgot; and why nothing can be changed, where nothing can.
// Where UPower sets the limit, the levels are the system's and are only shown. A machine whose
// battery has no limit says so and nothing else.
class ChargeLimitView : public MakeBackgroundRectangle {
    Q_OBJECT

public:
    static constexpr int LOWEST_END = 50;
    static constexpr int LOWEST_START = 40;
    static constexpr int STEP = 5;

    explicit ChargeLimitView(ChargeLimitProvider& chargeLimit, QWidget* parent = nullptr);

    QCheckBox* limitToggle() const { return limit_; }
    QSpinBox* endBox() const { return end_; }
    QCheckBox* startToggle() const { return startToggle_; }
    QSpinBox* startBox() const { return start_; }
    QPushButton* fullOnceButton() const { return fullOnce_; }
    QPushButton* applyAgainButton() const { return applyAgain_; }
    // The limit as read back, and what the last request did.
    QString stateText() const;
    QString messageText() const;
    QString noteText() const;

private:
    void showState();
    void chooseStart();

    ChargeLimitProvider& chargeLimit_;
    QCheckBox* limit_;
    QSpinBox* end_;
    QCheckBox* startToggle_;
    QSpinBox* start_;
    QLabel* state_;
    QLabel* note_;
    QLabel* message_;
    QPushButton* fullOnce_;
    QPushButton* applyAgain_;
    QWidget* levels_;
};
