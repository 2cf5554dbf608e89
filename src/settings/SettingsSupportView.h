#pragma once

#include <QWidget>

// The support page: the note on battery health and how to reach us. Its sections are still to come:
// for now it is an empty page of the page area's size.
class SettingsSupportView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{500, 500};

    explicit SettingsSupportView(QWidget* parent = nullptr);
};
