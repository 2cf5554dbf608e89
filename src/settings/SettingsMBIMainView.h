#pragma once

#include <QWidget>

// The menu bar icon page: which icon and which elements the status item shows in each charging
// state. Its sections are still to come: for now it is an empty page of the page area's size.
class SettingsMBIMainView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{500, 500};

    explicit SettingsMBIMainView(QWidget* parent = nullptr);
};
