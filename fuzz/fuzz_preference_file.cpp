// The preference file: random bytes as its INI text, opened as at start (what QSettings must not
// read set aside), every key read through its typed read, the stored icons and release repaired
// as the settings do, and the repaired file saved.
#include "FuzzSupport.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "SettingsData.h"
#include "StoredData.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

namespace {

// After the read in the key's own type, the same name is read as every other type, so text is
// asked for as a number, a number as a flag, and so on. The results are dropped; the conversions
// only have to cope.
template <typename Value>
void readEverywhere(PreferenceSuite& suite, const PreferenceKey<Value>& key) {
    [[maybe_unused]] const auto typed = suite.read(key);
    const QString name = QLatin1String(key.name);
    [[maybe_unused]] const auto text = suite.string(name);
    [[maybe_unused]] const auto integer = suite.integer(name);
    [[maybe_unused]] const auto real = suite.real(name);
    [[maybe_unused]] const auto float32 = suite.float32(name);
    [[maybe_unused]] const auto boolean = suite.boolean(name);
    [[maybe_unused]] const auto bytes = suite.data(name);
}

} // namespace

// libFuzzer calls this once before the first input, so the application object exists before any
// settings are opened or events sent.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A file of its own each time: QSettings keeps what it read of a file by name.
    static quint64 run = 0;
    const QString path =
        FuzzSupport::scratchFolder() + QStringLiteral("/preferences-%1.conf").arg(++run);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(FuzzSupport::bytes(data, size)) != qint64(size)) {
            std::abort();
        }
    }
    {
        PreferenceSuite suite(path, FuzzSupport::silentLogger());
        if (suite.problem().isEmpty()) {
            using namespace PreferenceKeys;
            readEverywhere(suite, adapterNameStored);
            readEverywhere(suite, adapterManufacturerStored);
            readEverywhere(suite, adapterWattsStored);
            readEverywhere(suite, adapterVoltageStored);
            readEverywhere(suite, adapterCurrentStored);
            readEverywhere(suite, dischargingIconSelected);
            readEverywhere(suite, chargingIconSelected);
            readEverywhere(suite, chargedIconSelected);
            readEverywhere(suite, releaseVersionNumber);
            readEverywhere(suite, statusItemWidth);
            readEverywhere(suite, showIconWhenDischarging);
            readEverywhere(suite, showChargeWhenDischarging);
            readEverywhere(suite, showTimeWhenDischarging);
            readEverywhere(suite, showIconWhenCharging);
            readEverywhere(suite, showChargeWhenCharging);
            readEverywhere(suite, showTimeWhenCharging);
            readEverywhere(suite, showIconWhenCharged);
            readEverywhere(suite, showChargeWhenCharged);
            readEverywhere(suite, showTimeWhenCharged);
            readEverywhere(suite, appColor);

            StoredData stored(suite, FuzzSupport::silentLogger());
            [[maybe_unused]] const auto watts = stored.adapterWattsStored();
            [[maybe_unused]] const auto volts = stored.adapterVoltageStored();
            [[maybe_unused]] const auto amps = stored.adapterCurrentStored();
            SettingsData settings(suite, FuzzSupport::silentLogger(), QStringLiteral("0.1.0"));
            [[maybe_unused]] const Icon discharging = settings.dischargingIconSelected();
            [[maybe_unused]] const Icon charging = settings.chargingIconSelected();
            [[maybe_unused]] const Icon charged = settings.chargedIconSelected();
            suite.sync();
        }
    }
    // What the program's event loop would do between two inputs.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(path);
    // Where a repaired file was saved, the file as it was.
    QFile::remove(path + QStringLiteral(".set-aside"));
    return 0;
}
