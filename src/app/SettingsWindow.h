#pragma once

#include <QWidget>

// The one settings window: "Pellum Settings", identifier "PellumSettings", of a fixed size,
// centred on the screen the first time it is shown.
class SettingsWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* IDENTIFIER = "PellumSettings";
    static constexpr QSize SIZE{701, 500};

    explicit SettingsWindow(QWidget* parent = nullptr);

    // Shows the window (centring it the first time) and brings it to the front.
    void open();

private:
    bool placed_ = false;
};
