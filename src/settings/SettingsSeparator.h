#pragma once

#include <QWidget>

// A one-point line between parts of the settings window, in a faint shade of the text colour so
// that it suits the light and the dark appearance.
class SettingsSeparator : public QWidget {
    Q_OBJECT

public:
    static constexpr int THICKNESS = 1;
    static constexpr double OPACITY = 0.15;

    explicit SettingsSeparator(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
