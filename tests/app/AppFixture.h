/*
 * Assembles the whole application for a test, with its battery hardware, desktop and power
 * services replaced by fakes. The constructor fills the battery state and the preferences first,
 * then builds the provider, the settings, the menu bar item and the app in that order, since later
 * ones are handed earlier ones. A test changes the readings through battery and powerSources,
 * which the provider's sources share, and hands over a status item with attach().
 */
#pragma once

#include "AppStatus.h"
#include "BatteryDataProvider.h"
#include "CapturingLogSink.h"
#include "FakeDesktopAppearance.h"
#include "FakePowerServices.h"
#include "FakePowerSourceListing.h"
#include "FakeSmartBatterySource.h"
#include "FakeStatusItem.h"
#include "MenuBarItemProvider.h"
#include "PellumApp.h"
#include "PellumWindows.h"
#include "PreferenceKeys.h"
#include "SettingsData.h"
#include "StoredData.h"
#include "TestPreferences.h"

#include <optional>

// The application over fakes: a discharging laptop, a desktop of the test's choosing, and a
// status item that keeps what it is given.
struct AppFixture {
    explicit AppFixture(std::optional<QString> appColor = std::nullopt,
                        AppWindows::Factory windowsFactory = &linkedWindows,
                        BatteryHistory* history = nullptr) {
        battery->set("ExternalConnected", false);
        battery->set("IsCharging", false);
        battery->set("FullyCharged", false);
        battery->set("CurrentCapacity", qint64(37));
        battery->set("MaxCapacity", qint64(100));
        battery->set("AppleRawMaxCapacity", qint64(4000));
        battery->set("TimeRemaining", qint64(269));
        battery->set("CycleCount", qint64(312));
        powerSources->sources = {FakePowerSourceListing::internalBattery(269, 0)};
        // Stored before the settings and the app are built, so that they start with the colour
        // instead of seeing it change.
        if (appColor) {
            preferences.suite().write(PreferenceKeys::appColor, *appColor);
        }
        // The command prints fixed text in place of a real tool's report; printf turns %% into one
        // percent sign, so the line reads 87%.
        provider.emplace(
            BatteryDataProvider::Sources{std::make_unique<FakeSmartBatterySource>(battery),
                                         std::make_unique<FakePowerSourceListing>(powerSources),
                                         "printf 'Maximum Capacity: 87%%\\nCondition: Normal\\n'"},
            store, log.logger());
        settings.emplace(preferences.suite(), log.logger(), "1.0");
        menuBarItem.emplace(*provider, *settings, preferences.suite(), log.logger());
        app.emplace(PellumApp::Collaborators{preferences.suite(), *provider, store, status,
                                             *menuBarItem, desktop, power.services(),
                                             windowsFactory, nullptr, history});
    }

    // Hands a status item over, as the desktop's would be; returns it.
    template <typename Item = FakeStatusItem> Item& attach(std::unique_ptr<Item> item) {
        // Taken before the move, which leaves item empty; the object itself stays in place, so the
        // reference holds as long as the item lives.
        Item& kept = *item;
        app->attachStatusItem(std::move(item));
        return kept;
    }
    FakeStatusItem& attach() { return attach(std::make_unique<FakeStatusItem>()); }

    // The windows, linked into the test rather than loaded; made when first asked for.
    PellumWindows& windows() { return static_cast<PellumWindows&>(*app->windows()); }
    static std::unique_ptr<AppWindows> linkedWindows(const AppWindows::Services& services) {
        return std::make_unique<PellumWindows>(services);
    }

    std::shared_ptr<FakeSmartBatterySource::State> battery =
        std::make_shared<FakeSmartBatterySource::State>();
    std::shared_ptr<FakePowerSourceListing::State> powerSources =
        std::make_shared<FakePowerSourceListing::State>();
    TestPreferences preferences;
    CapturingLogSink log;
    StoredData store{preferences.suite(), log.logger()};
    FakeDesktopAppearance desktop;
    FakePowerServices power;
    AppStatus status;
    // Optional so that the constructor's body can build them after the battery state is filled in.
    // They are destroyed last to first, the app before the provider, store and preferences it was
    // given.
    std::optional<BatteryDataProvider> provider;
    std::optional<SettingsData> settings;
    std::optional<MenuBarItemProvider> menuBarItem;
    std::optional<PellumApp> app;
};
