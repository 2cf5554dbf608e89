/*
 * Runs the stored battery warning settings through tables of raw texts and compares what the
 * settings object reads back. Qt Test calls each _data slot first to build its rows, then the slot
 * of the same name once per row. Each run writes its texts into its own preferences, builds the
 * settings over that suite and checks the accessors against the row's expected columns. An empty
 * text in a row stands for a key that is not written.
 */
#include "BatteryWarningSettings.h"
#include "TestPreferences.h"

#include <QTest>

// The warnings' choices as the file holds them: the desktop's power manager deciding the
// notifications where the user did not, and every value brought into range.
class BatteryWarningSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void notifications_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("desktopWarns");
        QTest::addColumn<bool>("notifies");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("nothing stored") << "" << false << true << false;
        // With no choice stored the answer is the opposite of desktopWarns, so the user gets one
        // set of notifications and not two; a stored choice ignores desktopWarns.
        QTest::newRow("nothing stored, the desktop warns") << "" << true << false << false;
        QTest::newRow("chosen on, the desktop warns") << "true" << true << true << true;
        QTest::newRow("chosen off") << "false" << false << false << true;
        // A text that is not a boolean counts as no choice at all: chosen stays false and the
        // desktop decides, as if the key were absent.
        QTest::newRow("not a boolean, the desktop warns") << "yes" << true << false << false;
    }

    void notifications() {
        QFETCH(QString, stored);
        QFETCH(bool, desktopWarns);
        TestPreferences preferences;
        if (!stored.isEmpty()) {
            preferences.suite().setString("lowBatteryNotifications", stored);
        }
        const BatteryWarningSettings settings(preferences.suite());
        QTEST(settings.notifies(desktopWarns), "notifies");
        QTEST(settings.notificationsChosen(), "chosen");
    }

    void valuesInRange_data() {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("critical");
        QTest::addColumn<QString>("action");
        // Qt Test checks a cell's type against its column, so the numbers below are written as
        // qint64(20); a plain 20 is an int and would stop the test.
        QTest::addColumn<qint64>("lowRead");
        QTest::addColumn<qint64>("criticalRead");
        QTest::addColumn<QString>("actionRead");
        QTest::newRow("nothing stored") << ""
                                        << ""
                                        << "" << qint64(20) << qint64(5) << "nothing";
        QTest::newRow("in range") << "35"
                                  << "8"
                                  << "hibernate" << qint64(35) << qint64(8) << "hibernate";
        // The low level is capped at 50, and 70 comes down to 50 as well.
        QTest::newRow("too high") << "80"
                                  << "70"
                                  << "powerOff" << qint64(50) << qint64(50) << "powerOff";
        // Critical may not lie above low, so 30 is pulled down to the low level of 15.
        QTest::newRow("critical above low") << "15"
                                            << "30"
                                            << "suspend" << qint64(15) << qint64(15) << "suspend";
        // Numbers below the range rise to 1, while texts that are no numbers, as in the next row,
        // give the defaults 20 and 5.
        QTest::newRow("zero and less") << "0"
                                       << "-4"
                                       << "" << qint64(1) << qint64(1) << "nothing";
        QTest::newRow("not numbers, not an action")
            << "many"
            << "few"
            << "reboot" << qint64(20) << qint64(5) << "nothing";
        QTest::newRow("the system's own action is not the user's to choose")
            << ""
            << ""
            << "hybridSleep" << qint64(20) << qint64(5) << "nothing";
        QTest::newRow("an action's name in another case")
            << ""
            << ""
            << "Suspend" << qint64(20) << qint64(5) << "nothing";
    }

    void valuesInRange() {
        QFETCH(QString, low);
        QFETCH(QString, critical);
        QFETCH(QString, action);
        TestPreferences preferences;
        for (const auto& [key, value] :
             {std::pair{"lowBatteryLevel", low}, std::pair{"criticalBatteryLevel", critical},
              std::pair{"criticalBatteryAction", action}}) {
            if (!value.isEmpty()) {
                preferences.suite().setString(key, value);
            }
        }
        preferences.reopen(); // numbers as the INI file gives them: texts
        const BatteryWarningSettings settings(preferences.suite());
        QTEST(settings.lowLevel(), "lowRead");
        QTEST(settings.criticalLevel(), "criticalRead");
        QTEST(rawValue(settings.criticalAction()), "actionRead");
        // No row stores anything for this choice, so this checks that it is off by default.
        QVERIFY(!settings.notifiesWhenCharged());
    }
};

QTEST_GUILESS_MAIN(BatteryWarningSettingsTest)
#include "tst_batterywarningsettings.moc"
