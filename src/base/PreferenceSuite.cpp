#include "PreferenceSuite.h"

#include "BundleInfo.h"
#include "Logger.h"
#include "OwnerOnlyFiles.h"
#include "PreferenceFileRepair.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaObject>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unistd.h>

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

// Links that lead further than this are a loop.
constexpr int MAXIMUM_LINKS = 40;

// A save writes the whole file to "<file>.XXXXXX" (six random letters or digits) next to it and
// renames that over the file; one older than this was left by a save that never finished.
constexpr qint64 STALE_TEMPORARY_SECONDS = 60;

// Whether the name is one that a save gives its temporary file: the file's name, a dot and six
// ASCII letters or digits. Six lowercase letters ("backup", "before") are most likely a copy the
// user made, and are not taken for one. Plain comparisons rather than a regular expression: this
// runs at every start, and the expression engine would stay mapped for the whole idle run.
bool isSaveTemporaryName(QStringView name, QStringView fileName) {
    constexpr qsizetype SUFFIX_LENGTH = 6;
    if (name.size() != fileName.size() + 1 + SUFFIX_LENGTH || !name.startsWith(fileName) ||
        name[fileName.size()] != u'.') {
        return false;
    }
    const QStringView suffix = name.last(SUFFIX_LENGTH);
    const auto lowercase = [](QChar c) {
        return c >= u'a' && c <= u'z';
    };
    const auto letterOrDigit = [&lowercase](QChar c) {
        return lowercase(c) || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    };
    return std::all_of(suffix.begin(), suffix.end(), letterOrDigit) &&
           !std::all_of(suffix.begin(), suffix.end(), lowercase);
}

// A save holds the lock for milliseconds; at start, an older lock is stale.
constexpr int STALE_LOCK_MILLISECONDS = 5000;

// Enough to need a new block on any file system, so that a full disk fails the probe.
constexpr qsizetype PROBE_BYTES = 4096;

template <typename Number> QString formatNumber(Number value) {
    char buffer[64];
    const auto [last, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    Q_ASSERT(error == std::errc());
    return QString::fromLatin1(buffer, last - buffer);
}

} // namespace

PreferenceSuite::PreferenceSuite(const QString& filePath, QObject* parent)
    : PreferenceSuite(filePath, Logger::shared(LogCategory::preferences), parent) {}

PreferenceSuite::PreferenceSuite(const QString& filePath, Logger& logger, QObject* parent)
    : QObject(parent)
    , filePath_(filePath)
    , logger_(logger)
    , opening_(open(filePath)) {
    if (!opening_.refusal.isEmpty()) {
        // Never opened: the caller says why, and the values written live in memory.
        keepInMemory({});
        return;
    }
    if (!opening_.notAFile.isEmpty()) {
        logger_.warning("The preference file %s cannot be used (%s): starting with the "
                        "defaults, kept in memory and saved as soon as the file can be written",
                        qUtf8Printable(opening_.path), qUtf8Printable(opening_.notAFile));
        keepInMemory({});
        // Said now: the saves that fail for the same reason say nothing more.
        failure_ = opening_.notAFile;
        return;
    }
    if (opening_.repair) {
        logRepair(*opening_.repair);
        keepInMemory(opening_.repair->text);
    } else {
        settings_ = std::make_unique<QSettings>(opening_.path, QSettings::IniFormat);
    }
    // QSettings finds some faults only as it reads the sections.
    settings_->allKeys();
    if (settings_->status() == QSettings::FormatError) {
        logger_.warning("Set aside the preference file %s: it cannot be read as an INI file; "
                        "starting with the defaults",
                        qUtf8Printable(opening_.path));
        opening_.repair = PreferenceFileRepair();
        keepInMemory({});
    }
}

PreferenceSuite::~PreferenceSuite() = default;

void PreferenceSuite::keepInMemory(const QByteArray& text) {
    settings_.reset();
    memory_ = std::make_unique<QTemporaryDir>();
    const QString path = memory_->filePath(QStringLiteral("preferences.conf"));
    QFile file(path);
    if (memory_->isValid() && file.open(QIODevice::WriteOnly)) {
        file.write(text);
    }
    file.close();
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

void PreferenceSuite::logRepair(const PreferenceFileRepair& repair) {
    for (const QString& key : repair.serialisedKeys) {
        logger_.warning("Set aside the preference %s of %s: it holds a serialised value "
                        "(@Variant) that Pellum never writes",
                        qUtf8Printable(key), qUtf8Printable(opening_.path));
    }
    if (!repair.unreadableLines.isEmpty()) {
        logger_.warning("Set aside %lld unreadable line(s) of the preference file %s: \"%s\"",
                        qlonglong(repair.unreadableLines.size()), qUtf8Printable(opening_.path),
                        qUtf8Printable(repair.unreadableLines.join(QStringLiteral("\", \""))));
    }
}

PreferenceSuite::Opening PreferenceSuite::open(const QString& filePath) {
    Opening opening{QFileInfo(filePath).absoluteFilePath(), {}, {}, {}};
    int links = 0;
    for (QFileInfo file(opening.path); file.isSymLink(); file.setFile(opening.path)) {
        if (++links > MAXIMUM_LINKS) {
            opening.notAFile = QStringLiteral("its symbolic links make a loop");
            return opening;
        }
        opening.path = file.symLinkTarget();
    }
    std::error_code error;
    const auto type =
        std::filesystem::status(QFile::encodeName(opening.path).toStdString(), error).type();
    if (type == std::filesystem::file_type::none) {
        opening.refusal = QStringLiteral("the file cannot be read: %1")
                              .arg(QString::fromStdString(error.message()));
        return opening;
    }
    if (type == std::filesystem::file_type::directory) {
        opening.notAFile = QStringLiteral("a folder stands in its place");
        return opening;
    }
    if (type != std::filesystem::file_type::not_found &&
        type != std::filesystem::file_type::regular) {
        opening.notAFile = QStringLiteral("it is not a regular file");
        return opening;
    }
    const QString folder = QFileInfo(opening.path).absolutePath();
    if (!OwnerOnlyFiles::makeFolders(folder)) {
        opening.refusal = QStringLiteral("its folder cannot be created");
        return opening;
    }
    removeStaleFiles(opening.path);
    QTemporaryFile probe(opening.path + QStringLiteral(".XXXXXX"));
    if (!probe.open()) {
        opening.refusal = QStringLiteral("its folder %1 does not take a new file: %2")
                              .arg(folder, probe.errorString());
        return opening;
    }
    if (type == std::filesystem::file_type::regular) {
        QFile file(opening.path);
        if (!file.open(QIODevice::ReadOnly)) {
            opening.refusal = QStringLiteral("the file cannot be read: %1").arg(file.errorString());
            return opening;
        }
        PreferenceFileRepair repair = PreferenceFileRepair::of(file.readAll());
        if (repair.changed()) {
            opening.repair = std::move(repair);
        }
        if (!QFileInfo(opening.path).isWritable()) {
            opening.refusal = QStringLiteral("the file cannot be written");
        }
    }
    return opening;
}

void PreferenceSuite::removeStaleFiles(const QString& resolvedPath) {
    // A lock whose process has gone is taken over (and so removed) by QLockFile; a live one is
    // another instance saving at this moment and stays. A save killed while taking the lock
    // leaves it empty, which QLockFile counts as stale only after its age limit: a save holds the
    // lock for milliseconds, so one older than a few seconds is stale too (otherwise the first
    // save would wait the default 30 s for it).
    QLockFile lock(resolvedPath + QStringLiteral(".lock"));
    lock.setStaleLockTime(STALE_LOCK_MILLISECONDS);
    if (lock.tryLock(0)) {
        lock.unlock();
    }
    const QFileInfo file(resolvedPath);
    const QString fileName = file.fileName();
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-STALE_TEMPORARY_SECONDS);
    const QFileInfoList entries =
        QDir(file.absolutePath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (!entry.isSymLink() && entry.isFile() && entry.ownerId() == ::geteuid() &&
            isSaveTemporaryName(entry.fileName(), fileName) && entry.lastModified() < staleBefore) {
            QFile::remove(entry.absoluteFilePath());
        }
    }
}

QString PreferenceSuite::userFilePath() {
    // A relative XDG_CONFIG_HOME is invalid and is ignored, as the XDG base directories say.
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(configHome)) {
        configHome = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir::cleanPath(configHome) + QLatin1Char('/') + QLatin1String(BundleInfo::IDENTIFIER) +
           QLatin1String(".conf");
}

namespace {
QString& sharedFilePath() {
    static QString path;
    return path;
}
} // namespace

PreferenceSuite& PreferenceSuite::openShared(const QString& filePath) {
    if (sharedFilePath().isEmpty()) {
        sharedFilePath() = filePath;
    }
    PreferenceSuite& suite = shared();
    // Something read the preferences before the start chose its file: a fault of the program's,
    // which the log shows; the start goes on with the file already open.
    if (suite.filePath() != filePath) {
        suite.logger_.error("The preference suite was opened on %s before %s was asked for",
                            qUtf8Printable(suite.filePath()), qUtf8Printable(filePath));
    }
    return suite;
}

PreferenceSuite& PreferenceSuite::shared() {
    static PreferenceSuite suite(sharedFilePath().isEmpty() ? userFilePath() : sharedFilePath());
    return suite;
}

QString PreferenceSuite::demoFilePath() {
    QString path = userFilePath();
    path.chop(int(qstrlen(".conf")));
    return path + QStringLiteral(".demo.conf");
}

QString PreferenceSuite::problem() const {
    if (!opening_.refusal.isEmpty()) {
        return opening_.refusal;
    }
    if (memory_) {
        return {};
    }
    if (settings_->status() == QSettings::AccessError) {
        return QStringLiteral("the file cannot be read");
    }
    if (!settings_->isWritable()) {
        return QStringLiteral("the file cannot be written");
    }
    return {};
}

QString PreferenceSuite::keptInMemory() const {
    return memory_ && opening_.refusal.isEmpty() ? opening_.notAFile : QString();
}

bool PreferenceSuite::contains(const QString& key) const {
    return settings_->contains(key);
}

std::optional<QString> PreferenceSuite::string(const QString& key) const {
    const QVariant value = settings_->value(key);
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

std::optional<qint64> PreferenceSuite::integer(const QString& key) const {
    const QVariant value = settings_->value(key);
    if (value.typeId() == QMetaType::QString) {
        return parseNumber<qint64>(value.toString());
    }
    if (isIntegralType(value.typeId())) {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        return ok ? std::optional(number) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> PreferenceSuite::real(const QString& key) const {
    const QVariant value = settings_->value(key);
    if (value.typeId() == QMetaType::QString) {
        return parseNumber<double>(value.toString());
    }
    if (isNumericType(value.typeId())) {
        return value.toDouble();
    }
    return std::nullopt;
}

std::optional<float> PreferenceSuite::float32(const QString& key) const {
    const QVariant value = settings_->value(key);
    if (value.typeId() == QMetaType::QString) {
        return parseNumber<float>(value.toString());
    }
    if (isNumericType(value.typeId())) {
        const double number = value.toDouble();
        if (std::abs(number) > double(std::numeric_limits<float>::max())) {
            return std::nullopt;
        }
        return float(number);
    }
    return std::nullopt;
}

std::optional<bool> PreferenceSuite::boolean(const QString& key) const {
    const QVariant value = settings_->value(key);
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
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
    const QVariant value = settings_->value(key);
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
    prepareFile();
    settings_->remove(key);
    scheduleSync();
    Q_EMIT changed(key);
}

void PreferenceSuite::store(const QString& key, const QVariant& value) {
    prepareFile();
    settings_->setValue(key, value);
    scheduleSync();
    Q_EMIT changed(key);
}

void PreferenceSuite::scheduleSync() {
    if (syncScheduled_) {
        return;
    }
    if (!QCoreApplication::instance() || QThread::currentThread() != thread()) {
        sync();
        return;
    }
    syncScheduled_ = true;
    QMetaObject::invokeMethod(this, &PreferenceSuite::sync, Qt::QueuedConnection);
}

bool PreferenceSuite::sync() {
    syncScheduled_ = false;
    if (!opening_.refusal.isEmpty()) {
        return false;
    }
    if (memory_) {
        return saveFromMemory();
    }
    prepareFile();
    settings_->sync();
    // QSettings keeps the first error it met for good. Another QSettings of the same file in this
    // process shares the values not yet saved, and its fresh status says how this save went.
    QSettings attempt(opening_.path, QSettings::IniFormat);
    attempt.sync();
    const bool saved = attempt.status() == QSettings::NoError;
    if (!saved) {
        saveFailed(saveFailureReason());
    } else if (saveFailing_) {
        logger_.info("The preferences are saved again to %s", qUtf8Printable(opening_.path));
        failure_.clear();
    }
    saveFailing_ = !saved;
    return saved;
}

// QSettings' saves (its own, queued at each change, and ours) give a new file the umask's
// permissions and an existing one its own: a file of ours, made before the first change, or one
// made under a lax umask by an earlier version with its group's and others' write taken away,
// leads every save to a file that only the user can change.
void PreferenceSuite::prepareFile() {
    if (memory_) {
        return;
    }
    const QByteArray native = QFile::encodeName(opening_.path);
    if (const int made =
            ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        made >= 0) {
        ::close(made);
    } else {
        OwnerOnlyFiles::withdrawOthersWrite(opening_.path);
    }
}

// Logged when the saves start failing, and when the reason changes: a save follows every change.
void PreferenceSuite::saveFailed(const QString& reason) {
    if (reason != failure_) {
        logger_.error("Unable to save the preferences to %s (%s); they are kept and saved again "
                      "with the next change",
                      qUtf8Printable(opening_.path), qUtf8Printable(reason));
        failure_ = reason;
    }
    saveFailing_ = true;
}

// The values were kept in memory, repaired or for want of a file: the file is written whole from
// them once its place takes one, and used from then on. A file found there that differs from
// what is written (the one set aside, or one made meanwhile) is kept beside it first.
bool PreferenceSuite::saveFromMemory() {
    settings_->sync();
    Opening now = open(filePath_);
    if (!now.refusal.isEmpty() || !now.notAFile.isEmpty()) {
        opening_.path = now.path;
        saveFailed(now.refusal.isEmpty() ? now.notAFile : now.refusal);
        return false;
    }
    QFile copy(settings_->fileName());
    const QByteArray text = copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
    const QString setAside = now.path + QStringLiteral(".set-aside");
    QFile current(now.path);
    bool keptBeside = false;
    if (current.open(QIODevice::ReadOnly)) {
        const QByteArray was = current.readAll();
        if (!was.isEmpty() && was != text) {
            if (const auto failure =
                    OwnerOnlyFiles::write(setAside, was, OwnerOnlyFiles::PRIVATE)) {
                saveFailed(*failure);
                return false;
            }
            keptBeside = true;
        }
    }
    if (const auto failure = OwnerOnlyFiles::write(now.path, text, OwnerOnlyFiles::PRIVATE)) {
        opening_.path = now.path;
        saveFailed(*failure);
        return false;
    }
    now.repair.reset();
    opening_ = now;
    settings_ = std::make_unique<QSettings>(opening_.path, QSettings::IniFormat);
    memory_.reset();
    if (keptBeside) {
        logger_.info("The preferences are saved to %s; the file as it was is kept in %s",
                     qUtf8Printable(opening_.path), qUtf8Printable(setAside));
    } else {
        logger_.info("The preferences are saved to %s", qUtf8Printable(opening_.path));
    }
    saveFailing_ = false;
    failure_.clear();
    return true;
}

// QSettings does not say why a save failed; a file written where it writes its own says it.
QString PreferenceSuite::saveFailureReason() const {
    QTemporaryFile probe(opening_.path + QStringLiteral(".XXXXXX"));
    if (!probe.open()) {
        return probe.errorString();
    }
    if (probe.write(QByteArray(PROBE_BYTES, '\n')) != PROBE_BYTES || !probe.flush()) {
        return probe.errorString();
    }
    if (QFileInfo(opening_.path).exists() && !QFileInfo(opening_.path).isWritable()) {
        return QStringLiteral("the file is not writable");
    }
    return QStringLiteral("the file could not be replaced");
}
