#pragma once

#include "../app/FakeDesktopAppearance.h"
#include "../app/FakeStatusItem.h"
#include "BatteryDataProvider.h"
#include "CapturingLogSink.h"
#include "FakePowerSourceListing.h"
#include "FakeSmartBatterySource.h"
#include "MenuBarItemProvider.h"
#include "SettingsData.h"
#include "SettingsMBIMainView.h"
#include "StoredData.h"
#include "TestPreferences.h"

#include <QTest>
#include <memory>
#include <optional>

// The menu bar icon page over a laptop discharging at 37 % with 4:29 left, and the status item
// that the same settings drive, as in the running program.
struct MBIFixture {
    MBIFixture() {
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
        menuBarItem.emplace(*provider, *settings, preferences.suite(), desktop, log.logger());
        menuBarItem->setStatusItem(&statusItem);
        menuBarItem->update();
    }

    void build() { page = std::make_unique<SettingsMBIMainView>(*settings, data()); }

    // Shown in an active window, as the user sees it.
    bool open() {
        if (!page) {
            build();
        }
        page->show();
        page->activateWindow();
        return QTest::qWaitForWindowActive(page.get());
    }

    BatteryData& data() { return provider->data(); }

    std::shared_ptr<FakeSmartBatterySource::State> battery =
        std::make_shared<FakeSmartBatterySource::State>();
    std::shared_ptr<FakePowerSourceListing::State> powerSources =
        std::make_shared<FakePowerSourceListing::State>();
    TestPreferences preferences;
    CapturingLogSink log;
    StoredData store{preferences.suite(), log.logger()};
    FakeDesktopAppearance desktop;
    FakeStatusItem statusItem;
    std::optional<BatteryDataProvider> provider;
    std::optional<SettingsData> settings;
    std::optional<MenuBarItemProvider> menuBarItem;
    std::unique_ptr<SettingsMBIMainView> page;
};
