#pragma once

#include <QWidget>

// The about page: the program's name, version, credits and updates. Its sections are still to come:
// for now it is an empty page of the page area's size.
class SettingsAboutView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{500, 500};

    explicit SettingsAboutView(QWidget* parent = nullptr);
};
