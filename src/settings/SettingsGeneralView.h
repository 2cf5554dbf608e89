#pragma once

#include "SettingsServices.h"

#include <QWidget>

class LauchAtLoginView;
class OpenSystemSettingsView;
class ThemePicker;

// The General page: starting at login, the colour theme, and the way to the desktop's own power
// settings, one card each, from the top.
class SettingsGeneralView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{500, 500};
    static constexpr int PADDING = 20;
    static constexpr int SECTION_GAP = 35;

    explicit SettingsGeneralView(const SettingsServices& services, QWidget* parent = nullptr);

    LauchAtLoginView* launchAtLogin() const { return launchAtLogin_; }
    ThemePicker* themePicker() const { return themePicker_; }
    OpenSystemSettingsView* openSystemSettings() const { return openSystemSettings_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LauchAtLoginView* launchAtLogin_;
    ThemePicker* themePicker_;
    OpenSystemSettingsView* openSystemSettings_;
};
