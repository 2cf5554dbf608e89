/*
 * Reads the battery's charge limit and changes it by one of two routes. read() stores in last_
 * which authority it found, UPower ahead of the battery's own files, and request() takes its route
 * and battery from that stored state, so a read has to come first. One change runs at a time:
 * request() sets busy_, and finish() clears it and emits the outcome, whether the answer came from
 * UPower or from the helper process. The helper runs only after unavailableReason() has found
 * nothing against it, and outcomeOf() turns its exit status and output into the message.
 */
#include "LinuxChargeLimitControl.h"

#include "ChargeLimitHelperStatus.h"
#include "SysfsBatteryReadings.h"
#include "UPowerChargeThreshold.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QXmlStreamReader>
#include <sys/stat.h>

namespace {

// A value outside 0 to 100 counts as absent: 80 stays 80, while 255 or -1 gives nothing. The range
// is checked on the 64-bit value, before the cast to int could cut it short.
std::optional<int> percent(std::optional<qint64> value) {
    return value && *value >= 0 && *value <= 100 ? std::optional(int(*value)) : std::nullopt;
}

// The helper that the installed policy lets pkexec run, or empty.
QString policyHelper(const QString& policy) {
    QFile file(policy);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    QXmlStreamReader xml(&file);
    bool inAction = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("action")) {
            // Set anew at each action element, so an annotate element counts only between the
            // opening of the wanted action and that of the next one.
            inAction = xml.attributes().value(QLatin1String("id")) ==
                       QLatin1String("org.pellum.Pellum.set-charge-limit");
        } else if (token == QXmlStreamReader::StartElement && inAction &&
                   xml.name() == QLatin1String("annotate") &&
                   xml.attributes().value(QLatin1String("key")) ==
                       QLatin1String("org.freedesktop.policykit.exec.path")) {
            return xml.readElementText().trimmed();
        }
    }
    // Reached when the action or its annotation is absent, and also on malformed XML, since a
    // parse error makes atEnd() true. The caller takes the empty result as a policy that does not
    // match.
    return QString();
}

// The file and every folder above it belong to root and nobody else may write them: what pkexec
// runs as root cannot be replaced by anyone else.
bool onlyRootWrites(const QString& path) {
    QString current = path;
    while (true) {
        struct stat status {};
        // lstat does not follow links. A symbolic link on Linux has mode 0777, so a path that
        // still holds one fails here, which is why the caller passes a canonical path. A file that
        // cannot be examined fails too.
        if (::lstat(QFile::encodeName(current).constData(), &status) != 0 || status.st_uid != 0 ||
            (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
            return false;
        }
        // The walk ends well only at the root folder, so the path has to be absolute. For
        // /usr/lib/x it checks /usr/lib/x, /usr/lib, /usr and then /.
        if (current == QLatin1String("/")) {
            return true;
        }
        current = QFileInfo(current).path();
    }
}

// Finds the value in output made of name=value lines. The equals sign has to follow the name
// directly, so "end" matches "end=80" and gives "80", but does not match "ending=80". The first
// match wins, and no match gives an empty array.
QByteArray field(const QByteArray& output, const char* name) {
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(name) && line.size() > qsizetype(qstrlen(name)) &&
            line.at(qstrlen(name)) == '=') {
            return line.mid(qsizetype(qstrlen(name)) + 1);
        }
    }
    return QByteArray();
}

// Empty text does not parse, so a field that the helper left out becomes nullopt and not 0.
std::optional<int> number(const QByteArray& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Words the limit for insertion into a longer sentence: 75 and 80 give "charging from below 75 %
// up to 80 %", 80 alone gives "charging up to 80 %", and an end of 100 or more reads as no limit,
// whatever the start.
QString kept(std::optional<int> start, std::optional<int> end) {
    if (!end) {
        return QCoreApplication::translate("LinuxChargeLimitControl", "an unknown limit");
    }
    if (*end >= 100) {
        return QCoreApplication::translate("LinuxChargeLimitControl", "no limit");
    }
    return start ? QCoreApplication::translate("LinuxChargeLimitControl",
                                               "charging from below %1 % up to %2 %")
                       .arg(*start)
                       .arg(*end)
                 : QCoreApplication::translate("LinuxChargeLimitControl", "charging up to %1 %")
                       .arg(*end);
}

} // namespace

LinuxChargeLimitControl::Paths LinuxChargeLimitControl::Paths::installed() {
    Paths paths;
    // cleanPath works on the text alone and takes out any ".." without asking whether the file
    // exists. Links are resolved later, where the path is used.
    paths.helper = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                   QLatin1String(PELLUM_CHARGE_LIMIT_HELPER_FROM_EXECUTABLE));
    return paths;
}

LinuxChargeLimitControl::LinuxChargeLimitControl(std::shared_ptr<SysfsBatteryReadings> readings,
                                                 std::unique_ptr<UPowerChargeThreshold> upower,
                                                 Paths paths, QObject* parent)
    : ChargeLimitControl(parent)
    , readings_(std::move(readings))
    , upower_(std::move(upower))
    , paths_(std::move(paths)) {
    if (upower_) {
        // pending_ still holds the request that is being answered, because busy_ turns away
        // another one until finish() runs. The outcome carries no start or end, since this signal
        // brings only an error text.
        connect(upower_.get(), &UPowerChargeThreshold::enableFinished, this,
                [this](const QString& error) {
                    if (error.isEmpty()) {
                        finish({true,
                                pending_.limit
                                    ? QCoreApplication::translate(
                                          "LinuxChargeLimitControl",
                                          "UPower limits the charge as the system sets it.")
                                    : QCoreApplication::translate(
                                          "LinuxChargeLimitControl",
                                          "UPower no longer limits the charge."),
                                std::nullopt, std::nullopt});
                    } else {
                        finish({false,
                                QCoreApplication::translate("LinuxChargeLimitControl",
                                                            "UPower did not change the limit: %1")
                                    .arg(error),
                                std::nullopt, std::nullopt});
                    }
                });
    }
}

LinuxChargeLimitControl::~LinuxChargeLimitControl() = default;

ChargeLimitState LinuxChargeLimitControl::read() {
    ChargeLimitState state;
    if (upower_) {
        if (const std::optional<UPowerChargeThreshold::Threshold> threshold =
                upower_->threshold()) {
            state.authority = ChargeLimitAuthority::upower;
            state.enabled = threshold->enabled;
            state.start = threshold->start;
            state.end = threshold->end;
            state.hasStart = threshold->start.has_value();
        }
    }
    for (const PowerSupplyReading& battery : readings_->current().snapshot.batteries) {
        const std::optional<int> end = percent(battery.chargeControlEndThreshold);
        // With UPower as the authority the first battery is taken even without a usable end
        // threshold, because its name and behaviour are still wanted. Otherwise batteries without
        // one are passed over.
        if (!end && state.authority != ChargeLimitAuthority::upower) {
            continue;
        }
        state.battery = battery.name;
        state.behaviour = QString::fromLatin1(battery.activeChargeBehaviour());
        // UPower's thresholds, once taken, are not overwritten by those from the battery's files.
        if (state.authority == ChargeLimitAuthority::none) {
            state.authority = ChargeLimitAuthority::kernel;
            state.end = end;
            state.start = percent(battery.chargeControlStartThreshold);
            // Tells whether the reading has a start threshold at all. It is true even when the
            // value lies outside 0 to 100 and state.start is therefore empty.
            state.hasStart = battery.chargeControlStartThreshold.has_value();
        }
        // One battery is described: the first that qualifies. Thresholds of later ones are not
        // looked at.
        break;
    }
    // request() and unavailableReason() decide from this copy and do not read the battery again.
    last_ = state;
    return state;
}

QString LinuxChargeLimitControl::unavailableReason() const {
    // The checks below concern the helper alone. UPower's route does not use it, and without an
    // authority there is nothing to set.
    if (last_.authority != ChargeLimitAuthority::kernel) {
        return QString();
    }
    // canonicalFilePath() resolves links and is empty when the file does not exist. The policy has
    // to name this resolved path exactly, and runHelper() passes the same form to pkexec.
    const QString helper = QFileInfo(paths_.helper).canonicalFilePath();
    if (helper.isEmpty() || policyHelper(paths_.policyFolder + QLatin1Char('/') +
                                         QLatin1String(POLICY_NAME)) != helper) {
        return QCoreApplication::translate(
            "LinuxChargeLimitControl",
            "Setting the charge limit needs Pellum installed system-wide, with its helper "
            "and its polkit policy (a user's own install cannot register one).");
    }
    if (!onlyRootWrites(helper)) {
        return QCoreApplication::translate(
            "LinuxChargeLimitControl",
            "The charge limit helper can be changed by others than root: Pellum will not "
            "run it as root.");
    }
    if (!QFileInfo(paths_.pkexec).isExecutable()) {
        return QCoreApplication::translate(
            "LinuxChargeLimitControl",
            "Setting the charge limit needs pkexec (Debian's package \"pkexec\").");
    }
    return QString();
}

bool LinuxChargeLimitControl::request(const ChargeLimitRequest& request) {
    // False means that the request was not taken up and that no outcome is emitted for it here.
    // Reasons found later, such as a missing policy, are reported through finished instead.
    if (busy_ || !last_.supported()) {
        return false;
    }
    // Both are set before either route starts, because the handlers that answer read pending_ and
    // clear busy_.
    busy_ = true;
    pending_ = request;
    upowerRequest_ = last_.authority == ChargeLimitAuthority::upower;
    if (upowerRequest_) {
        if (!upower_->enable(request.limit)) {
            busy_ = false;
            return false;
        }
        return true;
    }
    const QString reason = unavailableReason();
    if (!reason.isEmpty()) {
        // Answered as any request is: after the call returns.
        QTimer::singleShot(0, this, [this, reason] { finish({false, reason, {}, {}}); });
        return true;
    }
    runHelper(last_.battery, request);
    return true;
}

void LinuxChargeLimitControl::runHelper(const QString& battery, const ChargeLimitRequest& request) {
    // The helper gets the battery, the end and, if the request has one, the start. A limit of 80
    // from 75 on BAT0 passes "BAT0 80 75"; switching the limit off passes an end of 100.
    QStringList arguments{QFileInfo(paths_.helper).canonicalFilePath(), battery,
                          QString::number(request.limit ? request.end : 100)};
    if (request.start) {
        arguments.append(QString::number(*request.start));
    }
    auto* process = new QProcess(this);
    // The output is parsed for name=value lines, so whatever is written to the error channel has
    // to stay out of it.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // A crash leaves no meaningful exit status, so it is passed on as -1, which lies outside the 0
    // to 255 of a normal exit.
    connect(process, &QProcess::finished, this,
            [this, process](int status, QProcess::ExitStatus exit) {
                process->deleteLater();
                finish(outcomeOf(exit == QProcess::NormalExit ? status : -1,
                                 process->readAllStandardOutput(), pending_));
            });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // A process that never started does not emit finished, so it is answered here. A crash
        // raises both signals, and answering it here as well would finish one request twice.
        if (error == QProcess::FailedToStart) {
            process->deleteLater();
            finish({false,
                    QCoreApplication::translate("LinuxChargeLimitControl",
                                                "pkexec could not be started: %1")
                        .arg(process->errorString()),
                    {},
                    {}});
        }
    });
    process->start(paths_.pkexec, arguments);
}

ChargeLimitOutcome LinuxChargeLimitControl::outcomeOf(int status, const QByteArray& output,
                                                      const ChargeLimitRequest& request) {
    ChargeLimitOutcome outcome;
    // Read for every status, because a refused limit also reports what the firmware keeps.
    outcome.start = number(field(output, "start"));
    outcome.end = number(field(output, "end"));
    const QString error = QString::fromLatin1(field(output, "errno"));
    using Status = ChargeLimitHelperStatus;
    switch (status) {
    case int(Status::done): {
        outcome.done = true;
        const int asked = request.limit ? request.end : 100;
        outcome.message =
            QCoreApplication::translate("LinuxChargeLimitControl", "The firmware keeps %1.")
                .arg(kept(outcome.start, outcome.end));
        // The firmware may settle on another value than the one asked for: with 82 asked and
        // end=80 reported, the message adds "It rounds 82 % to 80 %."
        if (outcome.end && *outcome.end != asked) {
            outcome.message +=
                QLatin1Char(' ') +
                QCoreApplication::translate("LinuxChargeLimitControl", "It rounds %1 % to %2 %.")
                    .arg(asked)
                    .arg(*outcome.end);
        }
        break;
    }
    // 126 and 127 are pkexec's own statuses, for a dismissed dialog and for a missing
    // authorisation.
    case 126:
        outcome.message = QCoreApplication::translate(
            "LinuxChargeLimitControl",
            "The authorisation was dismissed: the charge limit is as it was.");
        break;
    case 127:
        outcome.message = QCoreApplication::translate("LinuxChargeLimitControl",
                                                      "Not authorised to change the charge limit.");
        break;
    case int(Status::outOfRange):
        outcome.message = QCoreApplication::translate("LinuxChargeLimitControl",
                                                      "The battery needs the start below the end.");
        break;
    // Either way the name passed no longer leads to a battery, so both share one message.
    case int(Status::badName):
    case int(Status::notABattery):
        outcome.message = QCoreApplication::translate("LinuxChargeLimitControl",
                                                      "The battery is no longer there.");
        break;
    case int(Status::unsupported):
        outcome.message = QCoreApplication::translate(
            "LinuxChargeLimitControl", "This battery does not offer that charge limit.");
        break;
    case int(Status::refused):
        outcome.message =
            QCoreApplication::translate("LinuxChargeLimitControl",
                                        "The firmware refused the limit (%1) and keeps %2.")
                .arg(error, kept(outcome.start, outcome.end));
        break;
    case int(Status::ioError):
        outcome.message = QCoreApplication::translate("LinuxChargeLimitControl",
                                                      "The charge limit could not be written (%1).")
                              .arg(error);
        break;
    default:
        outcome.message = QCoreApplication::translate("LinuxChargeLimitControl",
                                                      "The charge limit helper failed (status %1).")
                              .arg(status);
        break;
    }
    return outcome;
}

void LinuxChargeLimitControl::finish(const ChargeLimitOutcome& outcome) {
    // Cleared before the signal, so that a slot connected to finished may call request() again at
    // once.
    busy_ = false;
    Q_EMIT finished(outcome);
}
