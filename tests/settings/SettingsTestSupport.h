#pragma once

#include "AppStatus.h"
#include "BatteryData.h"
#include "BatteryHistory.h"
#include "CapturingLogSink.h"
#include "FakeBatterySettingsLauncher.h"
#include "FakeLaunchAtLogin.h"
#include "FakePowerServices.h"
#include "FakeUrlOpener.h"
#include "PellumIconView.h"
#include "SettingsData.h"
#include "SettingsServices.h"
#include "SettingsView.h"
#include "TestPreferences.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

namespace SettingsTestSupport {

// The application palette of the light or dark appearance, as the theme setting gives it.
inline void setDarkAppearance(bool dark) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = fusion->standardPalette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(0x32, 0x32, 0x34));
        palette.setColor(QPalette::WindowText, QColor(0xF2, 0xF2, 0xF7));
        palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x26));
        palette.setColor(QPalette::Text, QColor(0xF2, 0xF2, 0xF7));
        palette.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3C));
        palette.setColor(QPalette::ButtonText, QColor(0xF2, 0xF2, 0xF7));
    }
    QApplication::setPalette(palette);
}

// The settings window's content over fakes, in a window of its own.
struct Fixture {
    TestPreferences preferences;
    CapturingLogSink log;
    SettingsData menuBarSettings{preferences.suite(), log.logger(), QStringLiteral("1.0")};
    BatteryData battery;
    AppStatus status;
    FakeLaunchAtLogin launchAtLogin;
    FakeBatterySettingsLauncher batterySettings;
    FakePowerServices power;
    FakeUrlOpener urlOpener;
    QList<AppColorScheme> applied;
    // The charge limit the Battery page shows; none, no section.
    ChargeLimitProvider* chargeLimit = nullptr;
    // The battery's record the General page changes, when a test gives one.
    BatteryHistory* history = nullptr;
    std::unique_ptr<SettingsView> view;

    Fixture() { build(); }

    void build() {
        view = std::make_unique<SettingsView>(SettingsServices{
            status, preferences.suite(), menuBarSettings, battery, launchAtLogin, batterySettings,
            power.services(), urlOpener, nullptr,
            [this](AppColorScheme scheme) { applied.append(scheme); }, chargeLimit, history});
    }

    // Shown in an active window, as the user sees it.
    bool open() {
        view->show();
        view->activateWindow();
        return QTest::qWaitForWindowActive(view.get());
    }
};

// The version line of every About page in the widget, as a fixed text: the build number counts
// the commits, so a picture of the real one would change with each.
inline void fixVersionLines(QWidget& widget) {
    for (PellumIconView* identity : widget.findChildren<PellumIconView*>()) {
        identity->version()->setText(QStringLiteral("Version 1.2.3 (45)"));
    }
    // Laid out again for the new text, so that the picture never depends on how long the real
    // build number was (a shallow clone's "(1)" left the line too narrow for "(45)").
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The widget as it looks, at twice the resolution.
inline QImage render(QWidget& widget) {
    QImage image(widget.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(widget.palette().color(QPalette::Window));
    widget.render(&image);
    return image;
}

} // namespace SettingsTestSupport
