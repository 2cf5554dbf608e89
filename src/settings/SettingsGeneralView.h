#pragma once

#include "SettingsServices.h"

#include <QWidget>

class KeepHistoryView;
class LauchAtLoginView;
class OpenSystemSettingsView;
class ThemePicker;

// The General page: starting at login, the colour theme, the way to the desktop's own power
// settings and the battery's history, one card each, from the top.
class SettingsGeneralView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{500, 500};
    static constexpr int PADDING = 20;
    // Four cards fill the page's height with this between them.
    static constexpr int SECTION_GAP = 20;

    explicit SettingsGeneralView(const SettingsServices& services, QWidget* parent = nullptr);

    LauchAtLoginView* launchAtLogin() const { return launchAtLogin_; }
    ThemePicker* themePicker() const { return themePicker_; }
    OpenSystemSettingsView* openSystemSettings() const { return openSystemSettings_; }
    KeepHistoryView* keepHistory() const { return keepHistory_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LauchAtLoginView* launchAtLogin_;
    ThemePicker* themePicker_;
    OpenSystemSettingsView* openSystemSettings_;
    KeepHistoryView* keepHistory_;
};
