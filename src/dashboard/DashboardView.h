#pragma once

#include <QWidget>
#include <functional>

class AppStatus;
class BatteryData;
class BatteryHistory;
class ChargeLimitProvider;
class MainContentView;
class MainMenuView;
class PreferenceSuite;
class StoredData;

// The dashboard panel: the menu column beside the selected section's cards. The window that
// hosts it calls panelOpened() each time it shows the panel, and closes it on closeRequested().
class DashboardView : public QWidget {
    Q_OBJECT

public:
    static constexpr int WIDTH = 380;
    static constexpr int HEIGHT = 230;
    static constexpr int PADDING = 10;
    static constexpr int SPACING = 10;

    // refreshHealth starts a health refresh of the battery data and returns at once; history is
    // the battery's record, none when there is none; defaults keep the sections' choices (the
    // history's span), none when they are not kept.
    DashboardView(BatteryData& data, StoredData& stored, AppStatus& status,
                  std::function<void()> refreshHealth, BatteryHistory* history = nullptr,
                  PreferenceSuite* defaults = nullptr, QWidget* parent = nullptr);

    MainMenuView* menu() const { return menu_; }
    // The charge limit whose hold the status section shows.
    void setChargeLimit(const ChargeLimitProvider* chargeLimit);
    MainContentView* content() const { return content_; }

    // The panel opens: the menu shows the selected section with nothing hovered, the section's
    // cards start afresh, and a health refresh starts without being waited for.
    void panelOpened();
    // The panel closed: nothing is shown until it opens again, so nothing follows the model.
    void panelClosed();

Q_SIGNALS:
    // The SETTINGS entry asks, in this order, to close the panel and to bring up the settings
    // window.
    void closeRequested();
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MainMenuView* menu_;
    MainContentView* content_;
    std::function<void()> refreshHealth_;
};
