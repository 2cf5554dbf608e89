/*
 * Decides between starting the tray program and running one command that gives an exit status.
 * run() offers the options to trayStart() first; when they do not fit, it compares them with each
 * command in turn, and what matches none is a usage error. Results go to stdout and complaints to
 * stderr, so that JSON or CSV can be piped on without other text in it.
 */
#include "PellumCommandLine.h"

#include "BatteryDataProvider.h"
#include "BatteryStatusText.h"
#include "BatteryWarningSettings.h"
#include "BatteryWarningTracker.h"
#include "HistoryExport.h"
#include "HistoryStore.h"
#include "LogCategory.h"
#include "BundleInfo.h"
#include "Logger.h"
#include "PlatformBatterySources.h"
#include "PlatformPowerReport.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "SessionInstance.h"
#include "SharedBatteryHistory.h"
#include "StoredData.h"
#include "SystemPowerPolicy.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
// Writes UTF-8 whatever the locale, and flushes at once so that text on the two streams keeps its
// order when they share a terminal.
void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

QString PellumCommandLine::usage() {
    return QStringLiteral(
        "usage: pellum                   start the battery status utility\n"
        "       pellum --settings        start it if needed, open its settings\n"
        "       pellum --demo            start it on a simulated battery\n"
        "       pellum status [--json]   print the battery's state\n"
        "       pellum history [--since DURATION] [--health] [--json | --csv]\n"
        "                                print the battery's record: the samples\n"
        "                                of the last day, or of DURATION (90m, 36h,\n"
        "                                7d, 2w), or every daily health sample\n"
        "       pellum --power-report    print the power report\n"
        "       pellum --help            print this summary\n"
        "       pellum --version         print the version and build number\n");
}

std::optional<PellumCommandLine::TrayStart>
PellumCommandLine::trayStart(const QStringList& options) {
    TrayStart start;
    for (const QString& option : options) {
        // Points at the field the option sets. An option that is not known, or whose field is
        // already set, ends the search without a start: `--demo --settings` sets both fields,
        // `--demo --demo` gives nothing, and no options at all give a plain start.
        bool* flag = option == QLatin1String("--demo")       ? &start.demo
                     : option == QLatin1String("--settings") ? &start.settings
                                                             : nullptr;
        if (!flag || *flag) {
            return std::nullopt;
        }
        *flag = true;
    }
    return start;
}

std::optional<int> PellumCommandLine::run(const QStringList& arguments) {
    const QStringList options = arguments.mid(1);
    // Absent tells the caller to carry on as the tray program; it is no failure. Plain `pellum`
    // ends here too, since an empty list is a valid tray start.
    if (trayStart(options)) {
        return std::nullopt;
    }
    // Whole lists are compared, so an extra argument, as in `status --json x`, falls through to
    // the usage error at the end; only history takes a list of options of its own.
    if (options == QStringList{QStringLiteral("--power-report")}) {
        return printPowerReport();
    }
    if (options == QStringList{QStringLiteral("status")}) {
        return printStatus(false);
    }
    if (options == QStringList{QStringLiteral("status"), QStringLiteral("--json")}) {
        return printStatus(true);
    }
    if (!options.isEmpty() && options.first() == QLatin1String("history")) {
        return printHistory(options.mid(1));
    }
    if (options == QStringList{QStringLiteral("--help")} ||
        options == QStringList{QStringLiteral("-h")}) {
        print(stdout, usage());
        return 0;
    }
    if (options == QStringList{QStringLiteral("--version")}) {
        print(stdout, version() + QLatin1Char('\n'));
        return 0;
    }
    print(stderr, QStringLiteral("pellum: unknown arguments: ") + options.join(QLatin1Char(' ')) +
                      QLatin1Char('\n') + usage());
    return USAGE_ERROR;
}

QString PellumCommandLine::version() {
    return QStringLiteral("%1 %2 (build %3)")
        .arg(QLatin1String(BundleInfo::NAME), QLatin1String(BundleInfo::VERSION),
             QLatin1String(BundleInfo::BUILD_NUMBER));
}

int PellumCommandLine::printPowerReport() {
    print(stdout, platformPowerReport());
    return 0;
}

int PellumCommandLine::printStatus(bool asJson) {
    // The provider samples adapter details into its store: here a scratch one, so that a status
    // query never changes what the user's preferences hold.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        print(stderr, QStringLiteral("pellum: cannot create a scratch folder\n"));
        return 1;
    }
    // Declared after the scratch folder, the suite, the store and the provider are destroyed
    // before it, so the folder is there as long as they use it.
    PreferenceSuite scratchSuite(scratch.filePath(QStringLiteral("status.conf")));
    StoredData scratchStore(scratchSuite, Logger::shared(LogCategory::battery));
    BatteryDataProvider provider(platformBatterySources(), scratchStore,
                                 Logger::shared(LogCategory::battery));

    // A local event loop runs here until healthDataUpdated ends it, so that everything below reads
    // the data of a finished refresh.
    QEventLoop refreshed;
    QObject::connect(&provider, &BatteryDataProvider::healthDataUpdated, &refreshed,
                     &QEventLoop::quit);
    provider.updateHealthData();
    refreshed.exec();

    // Only read: the user's file is opened as it is and never written.
    const PreferenceSuite userSuite(PreferenceSuite::userFilePath());
    // The level as the tray utility would warn at it: UPower's, or the user's own levels.
    const BatteryWarningSettings warnings(userSuite);
    const BatteryData& data = provider.data();
    const BatteryWarningLevel warning = BatteryWarningTracker::levelOf(
        {data.charge(), data.powerSource(), SystemPowerPolicy::shared().warningLevel(),
         warnings.lowLevel(), warnings.criticalLevel()});
    const BatteryStatusText status(provider, userSuite, warning);
    print(stdout,
          asJson ? QString::fromUtf8(QJsonDocument(status.json()).toJson(QJsonDocument::Compact)) +
                       QLatin1Char('\n')
                 : status.plain());
    return 0;
}

std::optional<qint64> PellumCommandLine::durationSeconds(const QString& text) {
    // The whole text must be pairs of number and unit, at least one, so an empty text, a bare `90`
    // or `1.5h` is refused here and the loop below meets only well-formed parts. At most nine
    // digits keep the count, and its product with the seconds of a week, far inside qint64.
    static const QRegularExpression whole(QStringLiteral("^(?:[0-9]{1,9}[smhdw])+$"));
    if (!whole.match(text).hasMatch()) {
        return std::nullopt;
    }
    static const QRegularExpression part(QStringLiteral("([0-9]+)([smhdw])"));
    qint64 seconds = 0;
    // The parts add up: 2d12h gives 2 * 86400 + 12 * 3600 = 216000. Their order does not matter
    // and a unit may come twice, so 12h2d is the same and 1h1h gives 7200.
    for (const QRegularExpressionMatch& match : part.globalMatch(text)) {
        const qint64 count = match.captured(1).toLongLong();
        const QChar unit = match.captured(2).front();
        const qint64 size = unit == QLatin1Char('s')   ? 1
                            : unit == QLatin1Char('m') ? 60
                            : unit == QLatin1Char('h') ? 3600
                            : unit == QLatin1Char('d') ? 86400
                                                       : 7 * 86400;
        // Beyond any record: longer spans mean everything.
        constexpr qint64 LONGEST = qint64(1) << 40;
        // Capped after each part and not once at the end, so that a long chain of parts cannot
        // overflow: before the cut the sum is at most about 1.1e12 + 6.05e14. The cap also lets
        // printHistory() subtract the result from the present time within qint64.
        seconds = std::min(LONGEST, seconds + count * size);
    }
    return seconds;
}

int PellumCommandLine::printHistory(const QStringList& options) {
    enum class Form { table, json, csv };
    Form form = Form::table;
    bool health = false;
    std::optional<qint64> since;
    const auto refuse = [](const QString& why) {
        print(stderr, QStringLiteral("pellum history: ") + why + QLatin1Char('\n') + usage());
        return USAGE_ERROR;
    };
    // An option is taken once: a repeated --health or --since fails the test of its branch and
    // ends as an unknown option, and a second form option is refused, even the same one again.
    for (qsizetype index = 0; index < options.size(); ++index) {
        const QString& option = options[index];
        if (option == QLatin1String("--json") || option == QLatin1String("--csv")) {
            if (form != Form::table) {
                return refuse(QStringLiteral("--json and --csv are one or the other"));
            }
            form = option == QLatin1String("--json") ? Form::json : Form::csv;
        } else if (option == QLatin1String("--health") && !health) {
            health = true;
        } else if (option == QLatin1String("--since") && !since) {
            // The duration is the next argument: moving the index here also keeps the loop from
            // reading it as an option.
            if (++index == options.size()) {
                return refuse(QStringLiteral("--since needs a duration"));
            }
            since = durationSeconds(options[index]);
            if (!since) {
                return refuse(QStringLiteral("not a duration: ") + options[index]);
            }
        } else {
            return refuse(QStringLiteral("unknown option: ") + option);
        }
    }

    // The Pellum that runs writes what it holds first, so that the last ten minutes are in too.
    createSessionInstance()->saveHistoryInRunning();
    // Only read: the user's preferences as they are, and the record without a lock on it.
    const PreferenceSuite userSuite(PreferenceSuite::userFilePath());
    // A preference that was never written counts as on. The check comes before the record is
    // opened, so a record left from earlier is not printed while the history is off.
    if (!userSuite.read(PreferenceKeys::keepBatteryHistory).value_or(true)) {
        print(stderr, QStringLiteral("pellum history: battery history is off (Settings, General, "
                                     "Keep battery history)\n"));
        return 1;
    }
    HistoryStore store(Logger::shared(LogCategory::history));
    QString why;
    if (!store.openReadOnly(SharedBatteryHistory::userFilePath(), &why)) {
        print(stderr, QStringLiteral("pellum history: ") + why + QLatin1Char('\n'));
        return 1;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (health) {
        // Without --since the lower bound is 0, the epoch, which takes in every daily sample; the
        // default of one day below is for the battery samples only.
        const QList<RecordedHealth> days = store.allHealth(since ? now - *since : 0);
        if (form == Form::json) {
            print(stdout, QString::fromUtf8(HistoryExport::json(days)));
        } else {
            print(stdout,
                  form == Form::csv ? HistoryExport::csv(days) : HistoryExport::table(days));
        }
        return 0;
    }
    // The span when --since is not given. With `--since 90m` and a present time of 1000000, the
    // range below runs from 994600 to 1000001.
    constexpr qint64 DAY = 86400;
    // Up to a second ahead: the sample of this very second is in.
    const QList<RecordedSample> samples = store.allSamples(now - since.value_or(DAY), now + 1);
    if (form == Form::json) {
        print(stdout, QString::fromUtf8(HistoryExport::json(samples)));
    } else {
        print(stdout,
              form == Form::csv ? HistoryExport::csv(samples) : HistoryExport::table(samples));
    }
    return 0;
}
