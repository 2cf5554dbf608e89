/*
 * Builds SettingsData on a preference suite and checks its effects from several sides: the values
 * it returns, the raw entries in the suite, the log and the signals. Constructing the object
 * already repairs icons and records the release, so a test writes its starting entries first and
 * builds the object afterwards. Each test has its own preferences and log, so their order does not
 * matter.
 */
#include "CapturingLogSink.h"
#include "PreferenceKeys.h"
#include "SettingsData.h"
#include "TestPreferences.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Passed in as the running release. The expected log lines spell out 2.1.0, so they must change
// along with it.
const QString RELEASE = QStringLiteral("2.1.0");

} // namespace

class TestSettingsData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstRunOnAnEmptySuite() {
        TestPreferences preferences;
        CapturingLogSink log;
        SettingsData settings(preferences.suite(), log.logger(), RELEASE);

        // The list holds pointers to the keys, so one loop can check all three. The stored form is
        // a JSON string, which is why the expected bytes include the quotes.
        for (const auto* key :
             {&PreferenceKeys::dischargingIconSelected, &PreferenceKeys::chargingIconSelected,
              &PreferenceKeys::chargedIconSelected}) {
            QCOMPARE(preferences.suite().read(*key), std::optional(QByteArray("\"battery1V\"")));
        }
        QCOMPARE(settings.dischargingIconSelected(), Icon::battery1V);
        QCOMPARE(preferences.suite().read(PreferenceKeys::releaseVersionNumber),
                 std::optional(RELEASE));
        // With no release stored before, there must be no "Previous release" line.
        QCOMPARE(log.messages(), QStringList{QStringLiteral("Current release: 2.1.0")});
        QCOMPARE(settings.statusItemWidth(), 48.0f);
        // Reading the width gives 48 without storing it, unlike the icons, whose defaults are
        // written at once.
        QVERIFY(!preferences.suite().contains(QStringLiteral("statusItemWidth")));
    }

    // A choice that is no longer offered for its state, or that cannot be read, gives way to the
    // state's default, which is stored; a valid choice stays.
    void storedIconsAreRepaired() {
        TestPreferences preferences;
        // The three entries cover the three cases: a readable icon not offered for discharging, a
        // valid one for charging, and bytes that cannot be decoded for charged.
        preferences.suite().write(PreferenceKeys::dischargingIconSelected,
                                  QByteArray("\"arrow.up.square\""));
        preferences.suite().write(PreferenceKeys::chargingIconSelected,
                                  QByteArray("\"bolt.fill\""));
        preferences.suite().write(PreferenceKeys::chargedIconSelected, QByteArray("not json"));
        CapturingLogSink log;
        SettingsData settings(preferences.suite(), log.logger(), RELEASE);

        QCOMPARE(preferences.suite().read(PreferenceKeys::dischargingIconSelected),
                 std::optional(QByteArray("\"battery1V\"")));
        QCOMPARE(settings.chargingIconSelected(), Icon::boltFill);
        QCOMPARE(settings.chargedIconSelected(), Icon::battery1V);
        QCOMPARE(preferences.suite().read(PreferenceKeys::chargedIconSelected),
                 std::optional(QByteArray("\"battery1V\"")));
        // The unreadable entry is reported once, and the log has to open with a line at error
        // level.
        QCOMPARE(log.count(QStringLiteral("Unable to decode key chargedIconSelected")), 1);
        QCOMPARE(log.lines().first().level, LogLevel::error);
    }

    void releaseChange() {
        TestPreferences preferences;
        preferences.suite().write(PreferenceKeys::releaseVersionNumber, QStringLiteral("1.9.0"));
        {
            // The block destroys the first settings object before the preferences it refers to are
            // reopened.
            CapturingLogSink log;
            SettingsData settings(preferences.suite(), log.logger(), RELEASE);
            QCOMPARE(log.messages(), (QStringList{QStringLiteral("Current release: 2.1.0"),
                                                  QStringLiteral("Previous release: 1.9.0")}));
            QCOMPARE(settings.releaseVersionNumber(), RELEASE);
        }
        preferences.reopen();
        CapturingLogSink log;
        SettingsData settings(preferences.suite(), log.logger(), RELEASE);
        // The first object stored 2.1.0 in place of 1.9.0, so the second finds its own release and
        // reports no previous one.
        QCOMPARE(log.messages(), QStringList{QStringLiteral("Current release: 2.1.0")});
    }

    // The selected icons notify on every write, even of the value they hold; the defaults only on
    // a change.
    void notifications() {
        TestPreferences preferences;
        CapturingLogSink log;
        SettingsData settings(preferences.suite(), log.logger(), RELEASE);
        // The spies are attached after construction, so signals sent while the defaults were being
        // stored are not counted.
        QSignalSpy selected(&settings, &SettingsData::chargingIconSelectedChanged);
        QSignalSpy fallback(&settings, &SettingsData::chargingIconSelectedDefaultChanged);
        // Construction already chose battery1V, so both calls write the value that is held, and
        // both must notify.
        settings.setChargingIconSelected(Icon::battery1V);
        settings.setChargingIconSelected(Icon::battery1V);
        QCOMPARE(selected.count(), 2);
        settings.setChargingIconSelectedDefault(Icon::battery1V);
        QCOMPARE(fallback.count(), 0);
        settings.setChargingIconSelectedDefault(Icon::bolt);
        QCOMPARE(fallback.count(), 1);

        // A key removed behind the store's back reads as the default, which is stored again.
        preferences.suite().remove(PreferenceKeys::chargingIconSelected);
        // The result is bolt and not battery1V because the default was changed above. This read
        // has to come before the next two checks: it puts the missing entry back, and by then the
        // count has gone from 2 to 3.
        QCOMPARE(settings.chargingIconSelected(), Icon::bolt);
        QCOMPARE(selected.count(), 3);
        QCOMPARE(preferences.suite().read(PreferenceKeys::chargingIconSelected),
                 std::optional(QByteArray("\"bolt\"")));
    }
};

QTEST_MAIN(TestSettingsData)
#include "tst_settingsdata.moc"
