#pragma once

#include <QWidget>

class AppIconView;
class QLabel;

// Who the program is: its icon, its name and the line with its version and build, which can be
// selected and copied (for a bug report).
class PellumIconView : public QWidget {
    Q_OBJECT

public:
    // The desktop's default spacing between the three.
    static constexpr int SPACING = 8;
    static constexpr int NAME_BOTTOM_PADDING = 2;
    static constexpr int VERSION_BOTTOM_PADDING = 5;

    PellumIconView(const QString& appVersion, const QString& buildNumber,
                   QWidget* parent = nullptr);

    AppIconView* icon() const { return icon_; }
    QLabel* name() const { return name_; }
    QLabel* version() const { return version_; }

private:
    AppIconView* icon_;
    QLabel* name_;
    QLabel* version_;
};
