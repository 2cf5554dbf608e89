/*
 * Checks how PowerSupplyUevent reads the text that the kernel lists for a power supply. parse()
 * takes the whole text and gives nothing when it has no POWER_SUPPLY_TYPE line; value() then looks
 * up one attribute by its lower-case name without the prefix. Each row holds a text, an attribute
 * and the expected answer, in which two fixed words stand for a missing value and for a refused
 * text.
 */
#include "PowerSupplyUevent.h"

#include <QTest>

namespace {

// What a laptop's battery lists, as the kernel writes it.
constexpr const char* KERNEL_BATTERY = "DEVTYPE=power_supply\n"
                                       "POWER_SUPPLY_NAME=BAT0\n"
                                       "POWER_SUPPLY_TYPE=Battery\n"
                                       "POWER_SUPPLY_STATUS=Not charging\n"
                                       "POWER_SUPPLY_PRESENT=1\n"
                                       "POWER_SUPPLY_ENERGY_FULL_DESIGN=57000000\n"
                                       "POWER_SUPPLY_ENERGY_FULL=50000000\n"
                                       "POWER_SUPPLY_ENERGY_NOW=30000000\n"
                                       "POWER_SUPPLY_CAPACITY=60\n"
                                       "POWER_SUPPLY_MODEL_NAME=5B10W13930\n"
                                       "POWER_SUPPLY_SERIAL_NUMBER= 4711\n";

} // namespace

class PowerSupplyUeventTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void values_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("attribute");
        // "absent" for no value, "no properties" where the text gives none at all.
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("a number") << QByteArray(KERNEL_BATTERY) << QByteArray("energy_now")
                                  << QByteArray("30000000");
        // ENERGY_FULL_DESIGN stands earlier in the text, so comparing only the beginning of the
        // name would give 57000000 here.
        QTest::newRow("not the longer name it begins")
            << QByteArray(KERNEL_BATTERY) << QByteArray("energy_full") << QByteArray("50000000");
        QTest::newRow("a text with a space")
            << QByteArray(KERNEL_BATTERY) << QByteArray("status") << QByteArray("Not charging");
        // The space after the equals sign belongs to the value and is not trimmed.
        QTest::newRow("a value as the driver gives it")
            << QByteArray(KERNEL_BATTERY) << QByteArray("serial_number") << QByteArray(" 4711");
        QTest::newRow("a property the driver does not report")
            << QByteArray(KERNEL_BATTERY) << QByteArray("power_now") << QByteArray("absent");
        // DEVTYPE is in the text but lacks the POWER_SUPPLY_ prefix, so it cannot be asked for.
        QTest::newRow("a line that is not a property")
            << QByteArray(KERNEL_BATTERY) << QByteArray("devtype") << QByteArray("absent");
        // Only the first equals sign separates the name from the value.
        QTest::newRow("an equals sign in the value")
            << QByteArray("POWER_SUPPLY_TYPE=USB\nPOWER_SUPPLY_MODEL_NAME=a=b\n")
            << QByteArray("model_name") << QByteArray("a=b");
        // An empty value is still a value and must not be reported as absent.
        QTest::newRow("an empty value")
            << QByteArray("POWER_SUPPLY_TYPE=USB\nPOWER_SUPPLY_ONLINE=\n") << QByteArray("online")
            << QByteArray("");
        QTest::newRow("the first of two lines of a name")
            << QByteArray("POWER_SUPPLY_TYPE=USB\nPOWER_SUPPLY_ONLINE=1\nPOWER_SUPPLY_ONLINE=0\n")
            << QByteArray("online") << QByteArray("1");
        // A read that stopped at its limit: the cut line is not taken for a whole value.
        QTest::newRow("a last line cut short")
            << QByteArray("POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_CAPACITY=6")
            << QByteArray("capacity") << QByteArray("absent");
        // The type line makes the text acceptable, so the answer is about ONLINE alone: without an
        // equals sign it has no value.
        QTest::newRow("lines without a name or an equals sign")
            << QByteArray("POWER_SUPPLY_=1\nPOWER_SUPPLY_ONLINE\nPOWER_SUPPLY_TYPE=Mains\n")
            << QByteArray("online") << QByteArray("absent");
        // The capacity line is well formed, yet without a type the whole text is refused, not
        // answered in part.
        QTest::newRow("no type: older kernels")
            << QByteArray("POWER_SUPPLY_NAME=BAT0\nPOWER_SUPPLY_CAPACITY=60\n")
            << QByteArray("capacity") << QByteArray("no properties");
        QTest::newRow("a test bed's variables alone")
            << QByteArray("SUBSYSTEM=power_supply\n") << QByteArray("type")
            << QByteArray("no properties");
        QTest::newRow("empty: a driver failed")
            << QByteArray() << QByteArray("type") << QByteArray("no properties");
        QTest::newRow("a type only in lower case")
            << QByteArray("power_supply_type=Battery\n") << QByteArray("type")
            << QByteArray("no properties");
    }

    void values() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, attribute);
        QFETCH(QByteArray, expected);
        const std::optional<PowerSupplyUevent> uevent = PowerSupplyUevent::parse(text);
        // A refused text ends the row here; if the row expected a value or "absent", the
        // comparison fails.
        if (!uevent) {
            QCOMPARE(QByteArray("no properties"), expected);
            return;
        }
        const std::optional<QByteArrayView> value = uevent->value(attribute);
        // An empty value becomes an empty byte array and so stays distinct from "absent", which no
        // row uses as a real value.
        QCOMPARE(value ? value->toByteArray() : QByteArray("absent"), expected);
    }
};

QTEST_GUILESS_MAIN(PowerSupplyUeventTest)
#include "tst_powersupplyuevent.moc"
