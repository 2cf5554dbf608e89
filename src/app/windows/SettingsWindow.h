#pragma once

#include <QWidget>

struct SettingsServices;
class SettingsView;

// The one settings window: "Pellum Settings", identifier "PellumSettings", of the fixed size of
// its content, centred on the screen the first time it is shown. It has only a close button from
// its first showing on.
class SettingsWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* IDENTIFIER = "PellumSettings";
    static constexpr QSize SIZE{701, 500};

    explicit SettingsWindow(const SettingsServices& services, QWidget* parent = nullptr);

    SettingsView& view() const { return *view_; }

    // Shows the window (centring it the first time), also when it is minimised or open already,
    // and brings it to the front.
    void open();

Q_SIGNALS:
    // The user confirmed quitting Pellum in the window.
    void quitRequested();

private:
    SettingsView* view_;
    bool placed_ = false;
};
