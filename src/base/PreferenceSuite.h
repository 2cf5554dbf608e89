#pragma once

#include "PellumExport.h"
#include "PreferenceFileRepair.h"
#include "PreferenceKey.h"

class Logger;

#include <QByteArray>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <type_traits>

// The user's preferences: one INI file named after the bundle identifier under the XDG config
// directory. Every read is typed: a missing key, or a value that is not usable as the kind asked
// for, reads as absent. Every write is saved at once, so that a crash or a logout loses nothing.
//
// Opening the file follows symbolic links to the file they name and removes what an interrupted
// save of an earlier run left behind. What cannot stop a start does not:
// - a line that QSettings must not read (a serialised @Variant value) or cannot read (a section
//   without its ']', a line cut short) is set aside with a log line naming it; the other keys are
//   read, and the next save writes the repaired file, keeping the file as it was beside it as
//   "<file>.set-aside";
// - a folder or anything else that is not a regular file in the file's place (a FIFO would block
//   every read) leaves the defaults in memory, logged, and every save tries the file again.
// Only a file that cannot be read or written at all (its folder cannot be made or takes no new
// file, the file is unreadable) is refused: problem() says why, and the values stay in memory.
//
// A save that fails keeps the values in memory, is logged once with the reason, and is tried
// again at the next save. Files and folders are made so that only the user can change them.
class PELLUM_EXPORT PreferenceSuite : public QObject {
    Q_OBJECT

public:
    explicit PreferenceSuite(const QString& filePath, QObject* parent = nullptr);
    PreferenceSuite(const QString& filePath, Logger& logger, QObject* parent = nullptr);
    ~PreferenceSuite() override;

    // The process-wide suite: the file given to openShared() before anything else opened it,
    // else the user's file, opened on first use.
    static PreferenceSuite& shared();
    static PreferenceSuite& openShared(const QString& filePath);
    // Under $XDG_CONFIG_HOME when that is an absolute path, otherwise under ~/.config.
    static QString userFilePath();
    // The simulated battery's own file beside the user's, so that `pellum --demo` never
    // changes what the user chose or the adapter last seen.
    static QString demoFilePath();

    // Empty when the file can be read and written; otherwise why it cannot, which is fatal at
    // start.
    QString problem() const;
    // Why the values live in memory, not in the file, until a save can write it (something
    // other than a file stands in its place); empty while they are in the file.
    QString keptInMemory() const;
    // The file as given; the file that is read and written is the one its links lead to.
    QString filePath() const { return filePath_; }
    QString resolvedFilePath() const { return opening_.path; }
    // False while the last save failed (its values are kept and saved with the next one).
    bool isSaved() const { return !saveFailing_; }

    bool contains(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;
    std::optional<double> real(const QString& key) const;
    std::optional<float> float32(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;

    void setString(const QString& key, const QString& value);
    void setInteger(const QString& key, qint64 value);
    void setReal(const QString& key, double value);
    void setFloat32(const QString& key, float value);
    void setBoolean(const QString& key, bool value);
    void setData(const QString& key, const QByteArray& value);
    void remove(const QString& key);

    // Typed access through the keys of PreferenceKeys.h; read() applies the key's default.
    template <typename Value> std::optional<Value> read(const PreferenceKey<Value>& key) const {
        const QString name = QString::fromLatin1(key.name);
        std::optional<Value> value;
        if constexpr (std::is_same_v<Value, QString>) {
            value = string(name);
        } else if constexpr (std::is_same_v<Value, bool>) {
            value = boolean(name);
        } else if constexpr (std::is_same_v<Value, qint64>) {
            value = integer(name);
        } else if constexpr (std::is_same_v<Value, double>) {
            value = real(name);
        } else if constexpr (std::is_same_v<Value, float>) {
            value = float32(name);
        } else {
            static_assert(std::is_same_v<Value, QByteArray>, "no such kind of preference");
            value = data(name);
        }
        return value ? value : key.defaultValue;
    }

    template <typename Value> void write(const PreferenceKey<Value>& key, const Value& value) {
        const QString name = QString::fromLatin1(key.name);
        if constexpr (std::is_same_v<Value, QString>) {
            setString(name, value);
        } else if constexpr (std::is_same_v<Value, bool>) {
            setBoolean(name, value);
        } else if constexpr (std::is_same_v<Value, qint64>) {
            setInteger(name, value);
        } else if constexpr (std::is_same_v<Value, double>) {
            setReal(name, value);
        } else if constexpr (std::is_same_v<Value, float>) {
            setFloat32(name, value);
        } else {
            static_assert(std::is_same_v<Value, QByteArray>, "no such kind of preference");
            setData(name, value);
        }
    }

    template <typename Value> void remove(const PreferenceKey<Value>& key) {
        remove(QString::fromLatin1(key.name));
    }

    // Saves what was written and not yet saved; false when that failed.
    bool sync();

Q_SIGNALS:
    // Sent after every write or removal of the key, whether or not the value changed.
    void changed(const QString& key);

private:
    struct Opening {
        QString path;
        // Why the file cannot be used at all.
        QString refusal;
        // Why the values are kept in memory until the file's place takes a file.
        QString notAFile;
        // What was set aside, when anything was.
        std::optional<PreferenceFileRepair> repair;
    };
    static Opening open(const QString& filePath);
    static void removeStaleFiles(const QString& resolvedPath);
    QString saveFailureReason() const;

    void logRepair(const PreferenceFileRepair& repair);
    void keepInMemory(const QByteArray& text);
    bool saveFromMemory();
    void prepareFile();
    void saveFailed(const QString& reason);

    void store(const QString& key, const QVariant& value);
    void scheduleSync();

    QString filePath_;
    Logger& logger_;
    Opening opening_;
    // Where the values are kept while the file is not used: a private folder of this process.
    std::unique_ptr<QTemporaryDir> memory_;
    std::unique_ptr<QSettings> settings_;
    bool saveFailing_ = false;
    // Why the saves fail, as last logged.
    QString failure_;
    bool syncScheduled_ = false;
};
