#pragma once

#include "SettingsServices.h"

#include <QWidget>

class SettingsContentView;
class SettingsMenuView;

// The content of the settings window: the menu column, a line, and the page area. It is of one
// fixed size whatever the page.
class SettingsView : public QWidget {
    Q_OBJECT

public:
    explicit SettingsView(const SettingsServices& services, QWidget* parent = nullptr);

    SettingsMenuView* menu() const { return menu_; }
    SettingsContentView* content() const { return content_; }

Q_SIGNALS:
    // The user confirmed quitting Pellum.
    void quitRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SettingsMenuView* menu_;
    SettingsContentView* content_;
};
