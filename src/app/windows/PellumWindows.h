#pragma once

#include "AppWindows.h"

#include <memory>

class DashboardPanel;
class DashboardView;
class SettingsWindow;

// The dashboard panel and the settings window over the program's shared instances.
class PellumWindows final : public AppWindows {
    Q_OBJECT

public:
    explicit PellumWindows(const Services& services, QObject* parent = nullptr);
    ~PellumWindows() override;

    bool isDashboardShown() const override { return dashboardShown_; }
    void setDashboardShown(bool shown, QPoint point, std::optional<QRect> itemGeometry) override;
    void toggleDashboard(QPoint point, std::optional<QRect> itemGeometry) override;
    void openSettings() override;

    // Built when first asked for (shown, or by a test).
    DashboardPanel& dashboardPanel();
    DashboardView& dashboard();
    SettingsWindow& settingsWindow();

private:
    Services services_;
    bool dashboardShown_ = false;
    std::unique_ptr<DashboardPanel> dashboardPanel_;
    DashboardView* dashboard_ = nullptr;
    std::unique_ptr<SettingsWindow> settingsWindow_;
};
