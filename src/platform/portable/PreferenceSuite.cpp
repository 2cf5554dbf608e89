/*
 * Keeps preferences as typed values in an INI file through QSettings. The numeric and boolean
 * setters turn their value into text, strings and byte arrays go in as they are, and all setters
 * pass through one store step that updates the settings, arranges a sync and then emits the change
 * signal. The readers return nothing when a key is absent or its value has the wrong form, which
 * leaves defaults to the caller. The shared instance is checked on first use and ends the process
 * if its file cannot be used.
 */
#include "PreferenceSuite.h"

#include "BundleInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QThread>
#include <QFileInfo>
#include <QStandardPaths>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

// The INI format keeps numbers and booleans as text, so the typed reads parse that text strictly;
// values written by QSettings' own variant encoding (a real number variant, say) are accepted too.
namespace {

bool isIntegralType(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isNumericType(int typeId) {
    return isIntegralType(typeId) || typeId == QMetaType::Double || typeId == QMetaType::Float;
}

// Accepts the text only if the whole of it is one number: "12 " and, for an integer, "12.5" leave
// characters unread and give nothing, as do "+5" and a value too large for the type. The
// floating-point types do accept "inf" and "nan". The decimal separator is a point in every
// locale.
template <typename Number> std::optional<Number> parseNumber(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    if (bytes.isEmpty() || text.size() != bytes.size()) {
        return std::nullopt;
    }
    Number value{};
    const char* end = bytes.constData() + bytes.size();
    const auto [last, error] = std::from_chars(bytes.constData(), end, value);
    if (error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

// Without a precision, to_chars writes the shortest text that parses back to exactly the same
// value, so 48.0f becomes "48" and 0.1f becomes "0.1". It adds no terminating zero, hence the
// explicit length.
template <typename Number> QString formatNumber(Number value) {
    char buffer[64];
    const auto [last, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    Q_ASSERT(error == std::errc());
    return QString::fromLatin1(buffer, last - buffer);
}

} // namespace

PreferenceSuite::PreferenceSuite(const QString& filePath, QObject* parent)
    : QObject(parent)
    , settings_(filePath, QSettings::IniFormat) {}

QString PreferenceSuite::userFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QLatin1String(BundleInfo::IDENTIFIER) + QLatin1String(".conf");
}

PreferenceSuite& PreferenceSuite::shared() {
    static PreferenceSuite suite(userFilePath());
    // A second static, so the check runs once, after the suite is built, and later calls go
    // straight to the return. On failure the process exits with status 1.
    static const bool usable = [] {
        if (const QString why = suite.problem(); !why.isEmpty()) {
            std::fprintf(stderr, "pellum: cannot use the preference file %s: %s\n",
                         qUtf8Printable(suite.filePath()), qUtf8Printable(why));
            std::exit(1);
        }
        return true;
    }();
    Q_UNUSED(usable);
    return suite;
}

QString PreferenceSuite::problem() const {
    switch (settings_.status()) {
    case QSettings::AccessError:
        return QStringLiteral("the file cannot be read");
    case QSettings::FormatError:
        return QStringLiteral("the file is not a valid INI file");
    case QSettings::NoError:
        break;
    }
    const QFileInfo file(settings_.fileName());
    // A missing file is no problem in itself, but its folder has to exist for it to be written, so
    // asking for the problem may create that folder.
    if (!file.exists() && !QDir().mkpath(file.absolutePath())) {
        return QStringLiteral("its folder cannot be created");
    }
    if (!settings_.isWritable()) {
        return QStringLiteral("the file cannot be written");
    }
    return {};
}

bool PreferenceSuite::contains(const QString& key) const {
    return settings_.contains(key);
}

std::optional<QString> PreferenceSuite::string(const QString& key) const {
    const QVariant value = settings_.value(key);
    // A missing key yields an invalid variant and fails here too. So does INI text with unquoted
    // commas, which QSettings reads as a string list.
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

std::optional<qint64> PreferenceSuite::integer(const QString& key) const {
    const QVariant value = settings_.value(key);
    if (value.typeId() == QMetaType::QString) {
        return parseNumber<qint64>(value.toString());
    }
    // A floating-point variant is turned down rather than having its fraction dropped.
    if (isIntegralType(value.typeId())) {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        return ok ? std::optional(number) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> PreferenceSuite::real(const QString& key) const {
    const QVariant value = settings_.value(key);
    if (value.typeId() == QMetaType::QString) {
        return parseNumber<double>(value.toString());
    }
    if (isNumericType(value.typeId())) {
        return value.toDouble();
    }
    return std::nullopt;
}

std::optional<float> PreferenceSuite::float32(const QString& key) const {
    const QVariant value = settings_.value(key);
    if (value.typeId() == QMetaType::QString) {
        return parseNumber<float>(value.toString());
    }
    if (isNumericType(value.typeId())) {
        const double number = value.toDouble();
        // Narrowing a double beyond the float range is undefined, so 1e39 gives nothing. On the
        // text path above, from_chars reports the range error itself.
        if (std::abs(number) > double(std::numeric_limits<float>::max())) {
            return std::nullopt;
        }
        return float(number);
    }
    return std::nullopt;
}

std::optional<bool> PreferenceSuite::boolean(const QString& key) const {
    const QVariant value = settings_.value(key);
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        // Exact, lower-case matches only: "True", "1" or "yes" reads as absent.
        if (text == QLatin1String("true")) {
            return true;
        }
        if (text == QLatin1String("false")) {
            return false;
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> PreferenceSuite::data(const QString& key) const {
    const QVariant value = settings_.value(key);
    // QSettings marks byte arrays in the INI text, so they return with this type; a plain string
    // under the key is not converted.
    if (value.typeId() != QMetaType::QByteArray) {
        return std::nullopt;
    }
    return value.toByteArray();
}

void PreferenceSuite::setString(const QString& key, const QString& value) {
    store(key, value);
}

void PreferenceSuite::setInteger(const QString& key, qint64 value) {
    store(key, formatNumber(value));
}

void PreferenceSuite::setReal(const QString& key, double value) {
    store(key, formatNumber(value));
}

void PreferenceSuite::setFloat32(const QString& key, float value) {
    store(key, formatNumber(value));
}

void PreferenceSuite::setBoolean(const QString& key, bool value) {
    store(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void PreferenceSuite::setData(const QString& key, const QByteArray& value) {
    store(key, value);
}

void PreferenceSuite::remove(const QString& key) {
    settings_.remove(key);
    scheduleSync();
    Q_EMIT changed(key);
}

// The settings hold the new value before the signal goes out, so a slot that reads the key sees
// it, although the file may be written later. The signal is emitted even if the value is
// unchanged.
void PreferenceSuite::store(const QString& key, const QVariant& value) {
    settings_.setValue(key, value);
    scheduleSync();
    Q_EMIT changed(key);
}

void PreferenceSuite::scheduleSync() {
    // Changes made before the queued call runs share one sync: ten setters in a row write the file
    // once.
    if (syncScheduled_) {
        return;
    }
    // The queued call needs an event loop to deliver it; without an application object, or when
    // called from another thread, the sync happens at once.
    if (!QCoreApplication::instance() || QThread::currentThread() != thread()) {
        settings_.sync();
        return;
    }
    syncScheduled_ = true;
    QMetaObject::invokeMethod(this, &PreferenceSuite::sync, Qt::QueuedConnection);
}

void PreferenceSuite::sync() {
    // Cleared so that the next change can queue a sync again.
    syncScheduled_ = false;
    settings_.sync();
}
