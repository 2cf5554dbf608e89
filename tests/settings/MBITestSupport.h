#pragma once

#include "BatteryDataProvider.h"
#include "CapturingLogSink.h"
#include "ChooseIconButtonView.h"
#include "DrawableStack.h"
#include "FakePowerSourceListing.h"
#include "FakeSmartBatterySource.h"
#include "FakeStatusItem.h"
#include "IconView.h"
#include "MenuBarHostFormView.h"
#include "MenuBarItemProvider.h"
#include "SettingsData.h"
#include "SettingsMBIIconsView.h"
#include "SettingsMBIMainView.h"
#include "SettingsMBIMockupView.h"
#include "SettingsMBIPopoverButtonView.h"
#include "SettingsMBISectionView.h"
#include "StoredData.h"
#include "TestPreferences.h"

#include <QTest>
#include <memory>
#include <optional>

// The menu bar icon page over a laptop discharging at 37 % with 4:29 left, and the status item
// that the same settings drive, as in the running program.
struct MBIFixture {
    MBIFixture() {
        // The values are in place before the provider is created, so its first reading can't see
        // an empty battery. 37 of 100 is the 37 %, and 269 minutes is 4 × 60 + 29, the 4:29; the
        // power source entry gets the same 269 so that the two sources agree.
        battery->set("ExternalConnected", false);
        battery->set("IsCharging", false);
        battery->set("FullyCharged", false);
        battery->set("CurrentCapacity", qint64(37));
        battery->set("MaxCapacity", qint64(100));
        battery->set("TimeRemaining", qint64(269));
        powerSources->sources = {FakePowerSourceListing::internalBattery(269, 0)};
        provider.emplace(
            BatteryDataProvider::Sources{std::make_unique<FakeSmartBatterySource>(battery),
                                         std::make_unique<FakePowerSourceListing>(powerSources),
                                         "true"},
            store, log.logger());
        settings.emplace(preferences.suite(), log.logger(), "1.0");
        menuBarItem.emplace(*provider, *settings, preferences.suite(), log.logger());
        menuBarItem->setStatusItem(&statusItem);
        menuBarItem->update();
    }

    void build() { page = std::make_unique<SettingsMBIMainView>(*settings, data(), &statusItem); }

    // Shown in an active window, as the user sees it.
    bool open() {
        if (!page) {
            build();
        }
        page->show();
        page->activateWindow();
        // The result is false if the window doesn't become active before Qt's timeout, so tests
        // should check it before they send input.
        return QTest::qWaitForWindowActive(page.get());
    }

    BatteryData& data() { return provider->data(); }

    // Shared with the fake source that the provider owns, so a test can still change the readings
    // after construction.
    std::shared_ptr<FakeSmartBatterySource::State> battery =
        std::make_shared<FakeSmartBatterySource::State>();
    std::shared_ptr<FakePowerSourceListing::State> powerSources =
        std::make_shared<FakePowerSourceListing::State>();
    TestPreferences preferences;
    CapturingLogSink log;
    StoredData store{preferences.suite(), log.logger()};
    FakeStatusItem statusItem;
    // These are optional because they can only be created in the constructor body, once the fakes
    // hold their values. Members are destroyed in reverse order, so the page goes first and the
    // status item outlives the menu bar item that points to it.
    std::optional<BatteryDataProvider> provider;
    std::optional<SettingsData> settings;
    std::optional<MenuBarItemProvider> menuBarItem;
    std::unique_ptr<SettingsMBIMainView> page;
};

// What the tests read off the page: the icon a layout or a preview draws, the elements a preview
// shows, a section by its state, and a picker opened by its choose button.
namespace MBITest {

// The icon a layout draws, wherever it sits in it.
inline std::optional<Icon> iconIn(const Drawable& drawable) {
    if (const auto* icon = dynamic_cast<const IconView*>(&drawable)) {
        return icon->icon();
    }
    if (const auto* host = dynamic_cast<const MenuBarHostFormView*>(&drawable)) {
        return host->shown().icon ? iconIn(host->icon()) : std::nullopt;
    }
    if (const auto* stack = dynamic_cast<const DrawableStack*>(&drawable)) {
        for (std::size_t index = 0; index < stack->count(); ++index) {
            if (const Drawable* item = stack->item(index)) {
                if (const std::optional<Icon> found = iconIn(*item)) {
                    return found;
                }
            }
        }
    }
    return std::nullopt;
}

// The elements a preview shows, in the names of the status item's layouts.
inline QString mockupName(const SettingsMBIMockupView* mockup) {
    if (mockup == nullptr) {
        return QStringLiteral("none");
    }
    const MenuBarElements& shown = mockup->itemView().shown();
    QString name;
    if (shown.charge) {
        name += QStringLiteral("Charge");
    }
    if (shown.time) {
        name += QStringLiteral("Time");
    }
    if (shown.icon) {
        name += QStringLiteral("Icon");
    }
    return name;
}

inline SettingsMBISectionView* section(MBIFixture& fixture, BatteryChargingStatus status) {
    switch (status) {
    case BatteryChargingStatus::discharging:
        return fixture.page->dischargingSection();
    case BatteryChargingStatus::charging:
        return fixture.page->chargingSection();
    // A status other than discharging or charging leads to the charged section.
    default:
        return fixture.page->chargedSection();
    }
}
inline SettingsMBIIconsView* openPicker(SettingsMBISectionView* section) {
    SettingsMBIPopoverButtonView* button = section->chooseIconButton()->button();
    if (button == nullptr) {
        return nullptr;
    }
    // click() runs the connected slots before it returns, so the view can be read on the next
    // line. The cast gives null if the button shows no view or one of another type.
    button->click();
    return qobject_cast<SettingsMBIIconsView*>(button->shownView());
}

} // namespace MBITest
