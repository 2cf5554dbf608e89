#pragma once

#include "DashboardMenuButton.h"
#include "DashboardSection.h"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QWidget>

class AppStatus;
class BatteryData;
class BatteryHistory;
class ChargeLimitProvider;
class PreferenceSuite;
class StoredData;

// The content area: the section that AppStatus selects. A new section slides in from the leading
// edge and fades in while the old one slides out toward the trailing edge and fades out.
class MainContentView : public QWidget {
    Q_OBJECT

public:
    static constexpr int TRANSITION_MS = 500;

    MainContentView(BatteryData& data, StoredData& stored, AppStatus& status,
                    BatteryHistory* history = nullptr, PreferenceSuite* defaults = nullptr,
                    QWidget* parent = nullptr);

    // The ease-in curve of the transition.
    static QEasingCurve transitionCurve();

    // The section shown, or null for the settings entry, which has none.
    DashboardSection* section() const { return section_; }
    // The section on its way out while a transition runs.
    DashboardSection* leavingSection() const { return leaving_; }
    bool isTransitionRunning() const;
    // How long the running or last transition takes, in milliseconds.
    int transitionDuration() const { return transition_.duration(); }

    // Builds the selected section anew, without a transition: its cards start from scratch.
    void rebuild();
    // Drops the section: a closed panel follows no changes of the model.
    void clear();
    // The charge limit that the status section says the battery is held at; none, none shown.
    void setChargeLimit(const ChargeLimitProvider* chargeLimit) { chargeLimit_ = chargeLimit; }

private:
    DashboardSection* makeSection(DashboardMenuButton button);
    void switchSection();
    void finishTransition();

    BatteryData& data_;
    StoredData& stored_;
    AppStatus& status_;
    BatteryHistory* history_;
    PreferenceSuite* defaults_;
    const ChargeLimitProvider* chargeLimit_ = nullptr;
    QPointer<DashboardSection> section_;
    QPointer<DashboardSection> leaving_;
    QParallelAnimationGroup transition_;
};
