/*
 * Installs the finished build once with cmake into a temporary prefix, then checks the result with
 * tools that read such files: the desktop entry validator, ldd, man, bash and the SVG renderer.
 * The tests share that prefix, so the install in initTestCase has to succeed first. One test
 * renames the prefix for a while and must put it back for those after it, and another installs a
 * second copy in a folder inside it. External programs go through one helper that returns exit
 * status and text, and a small parser turns a launcher's command line back into arguments.
 */
#include "ReferenceImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// An exitCode of -1 means that the program did not start, crashed or ran out of time; output then
// holds an explanation instead of the program's text.
struct Run {
    int exitCode;
    QString output;
};

// No shell is involved, so arguments with spaces, quotes or dollar signs arrive unchanged.
// Standard error is merged into the output, so a test that asks for empty or exact output also
// asks for no complaints there.
Run run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait also fails when the program cannot be started, so a missing tool ends here as well
    // as one that runs longer than two minutes. A program still running is killed when the
    // QProcess goes out of scope.
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit) {
        return {-1, program + " did not finish: " + process.errorString()};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// The arguments of a desktop entry's Exec value as written in the file: the key file's escapes
// first, then Exec's own quoting, then its doubled percent signs.
QStringList execArguments(const QString& written) {
    // Two passes are needed because the escapes are layered: "/a\\$b" in the file becomes "/a\$b"
    // after the first pass and /a$b after the second.
    QString value;
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (written[i] == '\\' && i + 1 < written.size()) {
            // Stepping past the escaped character keeps the second backslash of a pair from
            // starting another escape.
            const QChar next = written[++i];
            value += next == 's' ? QChar(' ') : next == 'n' ? QChar('\n') : next;
        } else {
            value += written[i];
        }
    }
    QStringList arguments;
    QString argument;
    bool quoted = false;
    // Tells whether an argument has begun, even one without characters: "" yields an empty
    // argument, while extra spaces between arguments yield none.
    bool any = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar character = value[i];
        // A backslash escapes only inside quotes. This has to be tested before the quote itself,
        // or an escaped quote would end the quoted part.
        if (quoted && character == '\\' && i + 1 < value.size()) {
            argument += value[++i];
        } else if (character == '"') {
            quoted = !quoted;
            any = true;
        } else if (character == ' ' && !quoted) {
            if (any) {
                arguments << argument.replace("%%", "%");
            }
            argument.clear();
            any = false;
        } else {
            argument += character;
            any = true;
        }
    }
    // The last argument has no space after it to complete it.
    if (any) {
        arguments << argument.replace("%%", "%");
    }
    return arguments;
}
} // namespace

// What `cmake --install` gives a desktop: the program, its launcher, its description and icon.
class DesktopIntegrationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the other tests and skips them if it fails, so they may rely on a
    // complete install.
    void initTestCase() {
        QVERIFY(prefix_.isValid());
        const Run install =
            run("cmake", {"--install", PELLUM_BUILD_DIR, "--prefix", prefix_.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void installedWhereDesktopsLook_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "bin/pellum";
        QTest::newRow("launcher") << "share/applications/org.pellum.Pellum.desktop";
        QTest::newRow("description") << "share/metainfo/org.pellum.Pellum.metainfo.xml";
        QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/org.pellum.Pellum.svg";
        QTest::newRow("licence") << "share/doc/pellum/LICENSE";
        QTest::newRow("manual page") << "share/man/man1/pellum.1.gz";
        QTest::newRow("bash completion") << "share/bash-completion/completions/pellum";
    }

    void installedWhereDesktopsLook() {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(prefix_.filePath(path)), qPrintable(path));
    }

    // The updater runs its agent from the place the program's build names, beside bin/, and the
    // install lists it for updates.
    void updateAgentWhereTheProgramLooks() {
        // The macro is a path relative to the program's folder. A value such as ../lib/x is folded
        // into prefix/lib/x here, since the prefix check below compares plain text.
        const QString agent =
            QDir::cleanPath(prefix_.filePath("bin") + "/" + PELLUM_UPDATE_AGENT_FROM_EXECUTABLE);
        QVERIFY2(agent.startsWith(prefix_.path() + "/lib"), qPrintable(agent));
        QVERIFY2(QFileInfo(agent).isExecutable(), qPrintable(agent));
        QFile manifest(prefix_.filePath("share/pellum/archive-install.manifest"));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        // The closing newline is part of the search, so a longer path that merely begins with this
        // one does not count.
        const QString listed = "file " + QDir(prefix_.path()).relativeFilePath(agent) + "\n";
        QVERIFY2(manifest.readAll().contains(listed.toUtf8()), qPrintable(listed));
    }

    // An install is a folder that may be moved (an archive unpacked in ~/.local, a prefix
    // renamed): the program and its windows' module find the program's library beside them,
    // never in the build tree, and the manifest lists both for updates.
    void theProgramsPartsMoveWithIt_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "bin/pellum";
        QTest::newRow("windows' module") << "lib/pellum/pellum-windows.so";
    }

    void theProgramsPartsMoveWithIt() {
        QFETCH(QString, path);
        // Read before the move, because paths made from prefix_ lead nowhere while the folder has
        // its other name.
        QFile manifest(prefix_.filePath("share/pellum/archive-install.manifest"));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        const QByteArray listed = manifest.readAll();
        for (const QString& file : {path, QStringLiteral("lib/pellum/libpellum.so")}) {
            QVERIFY2(listed.contains(("file " + file + "\n").toUtf8()), qPrintable(file));
        }

        const QString moved = prefix_.path() + "-moved";
        QVERIFY(QDir().rename(prefix_.path(), moved));
        // A failing QVERIFY or QCOMPARE returns from the function at once. The guard renames the
        // folder back on those exits too; otherwise the later tests would find no install.
        const auto back = qScopeGuard([&] { QDir().rename(moved, prefix_.path()); });
        const Run linked = run("ldd", {moved + "/" + path});
        QVERIFY2(linked.exitCode == 0, qPrintable(linked.output));
        // ldd names a missing library in its output, so its exit status alone does not settle the
        // matter.
        QVERIFY2(!linked.output.contains("not found"), qPrintable(linked.output));
        // "libpellum.so => /the/path (0x...)", the path as the loader put it together.
        const QRegularExpression library(QStringLiteral("libpellum\\.so => (\\S+) "));
        const QRegularExpressionMatch found = library.match(linked.output);
        QVERIFY2(found.hasMatch(), qPrintable(linked.output));
        QCOMPARE(QDir::cleanPath(found.captured(1)), moved + "/lib/pellum/libpellum.so");
        // The module is a library and cannot be started by itself; only the program is also run
        // from its new place.
        if (path == "bin/pellum") {
            const Run help = run(moved + "/bin/pellum", {"--help"});
            QCOMPARE(help.exitCode, 0);
            QVERIFY2(help.output.startsWith("usage: pellum"), qPrintable(help.output));
        }
    }

    void launcherIsValid() {
        const QString launcher = prefix_.filePath("share/applications/org.pellum.Pellum.desktop");
        const Run validation = run("desktop-file-validate", {launcher});
        // The validator may print a warning and still exit with 0, so its output must be empty
        // too.
        QVERIFY2(validation.exitCode == 0 && validation.output.isEmpty(),
                 qPrintable(validation.output));
        QSettings entry(launcher, QSettings::IniFormat);
        entry.beginGroup("Desktop Entry");
        // Compared without unquoting, which expects a temporary path that needs no quotes; the
        // awkward prefix below covers the rest.
        QCOMPARE(entry.value("Exec").toString(), prefix_.filePath("bin/pellum"));
        QCOMPARE(entry.value("Icon").toString(), "org.pellum.Pellum");
        QCOMPARE(entry.value("Actions").toString(), "Settings"); // QSettings drops the ";"
        // Groups nest in QSettings: without this, the next one would be sought inside "Desktop
        // Entry".
        entry.endGroup();
        // The launcher's "Settings" opens the settings window, starting Pellum if needed.
        entry.beginGroup("Desktop Action Settings");
        QCOMPARE(entry.value("Name").toString(), "Settings");
        QCOMPARE(entry.value("Exec").toString(), prefix_.filePath("bin/pellum") + " --settings");
    }

    // A prefix whose path a launcher must quote: the entry still names the installed program,
    // as a desktop reads the entry back. (CMake itself installs into no path with a backslash.)
    void launcherQuotesAnAwkwardPrefix() {
        // Each odd character tries a layer of the quoting: 100% has to be written as 100%% to come
        // back as 100%, and the spaces and the double quotes must not split or end the argument.
        const QString prefix = prefix_.filePath("odd/it's $HOME `at` 100% \"x\"");
        const Run install = run("cmake", {"--install", PELLUM_BUILD_DIR, "--prefix", prefix});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        const QString launcher = prefix + "/share/applications/org.pellum.Pellum.desktop";
        const Run validation = run("desktop-file-validate", {launcher});
        QVERIFY2(validation.exitCode == 0 && validation.output.isEmpty(),
                 qPrintable(validation.output));
        // Read as raw lines, because QSettings would apply its own unescaping before execArguments
        // sees the value.
        QFile file(launcher);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList execs;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith("Exec=")) {
                execs << QString::fromUtf8(line.mid(5));
            }
        }
        // One line for the launcher itself, then one for its Settings action, in the file's order.
        QCOMPARE(execs.size(), 2);
        QCOMPARE(execArguments(execs[0]), QStringList{prefix + "/bin/pellum"});
        QCOMPARE(execArguments(execs[1]), (QStringList{prefix + "/bin/pellum", "--settings"}));
        QVERIFY(QFileInfo(prefix + "/bin/pellum").isExecutable());
    }

    // What `pellum --help` lists, the manual page explains and bash completes.
    void everyCommandIsDocumented() {
        const Run help = run(prefix_.filePath("bin/pellum"), {"--help"});
        QCOMPARE(help.exitCode, 0);
        // The command part of each usage line, before the gap that precedes its explanation.
        QStringList commands;
        // Single spaces join the words of a command, and two spaces or the line's end close it:
        // "pellum status --json  Explanation" captures " status --json".
        for (const QRegularExpressionMatch& line :
             QRegularExpression("pellum((?: [^ \\n]+)*)(?:  |\\n)").globalMatch(help.output)) {
            // Keeps options and the two command words, and drops brackets and placeholders. A new
            // command without dashes must be added to this pattern, or it goes unnoticed.
            for (const QRegularExpressionMatch& word :
                 QRegularExpression("--[a-z-]+|status|history").globalMatch(line.captured(1))) {
                commands << word.captured();
            }
        }
        // The first occurrence stays, so the expected list follows the order of the help text.
        commands.removeDuplicates();
        QCOMPARE(commands,
                 (QStringList{"--settings", "--demo", "status", "--json", "history", "--since",
                              "--health", "--csv", "--power-report", "--help", "--version"}));

        // Started without the helper because it needs its own environment, and because the page
        // and the warnings must be kept apart.
        QProcess man;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A fixed width keeps the layout the same whatever terminal runs the test.
        environment.insert("MANWIDTH", "100");
        man.setProcessEnvironment(environment);
        man.start("man", {"--warnings", "-l", prefix_.filePath("share/man/man1/pellum.1.gz")});
        QVERIFY(man.waitForFinished(60'000));
        const QString errors = QString::fromUtf8(man.readAllStandardError());
        QVERIFY2(man.exitCode() == 0 && errors.isEmpty(), qPrintable(errors));
        const QString page = QString::fromUtf8(man.readAllStandardOutput());
        QVERIFY2(page.contains("pellum - battery status in the system tray"), qPrintable(page));
        const qsizetype optionsStart = page.indexOf("\nOPTIONS\n");
        QVERIFY(optionsStart > 0);
        const QString options =
            page.mid(optionsStart, page.indexOf("\nEXIT STATUS\n") - optionsStart);
        // The command may follow other words of its term, as --json would in "status --json", and
        // must end at a comma, a space or the line's end, so a longer option does not pass for it.
        for (const QString& command : std::as_const(commands)) {
            // A term of the options' list stands 7 columns in, its explanation further.
            QVERIFY2(options.contains(QRegularExpression(
                         "^ {7}(\\S+ )*" + QRegularExpression::escape(command) + "(,| |$)",
                         QRegularExpression::MultilineOption)),
                     qPrintable(command + " is not explained in the manual page"));
        }
    }

    // A trailing space in a line means that a new, empty word is being completed; without it, the
    // last word is. Options already given are not offered again.
    void bashCompletesTheOptions_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("offered");
        QTest::newRow("nothing yet") << "pellum "
                                     << "--demo --settings status history --power-report "
                                        "--help --version";
        QTest::newRow("a prefix") << "pellum --s"
                                  << "--settings";
        QTest::newRow("after status") << "pellum status "
                                      << "--json";
        QTest::newRow("after --demo") << "pellum --demo "
                                      << "--settings";
        QTest::newRow("both start options") << "pellum --settings --demo "
                                            << "";
        QTest::newRow("after --version") << "pellum --version "
                                         << "";
        QTest::newRow("after status --json") << "pellum status --json "
                                             << "";
    }

    void bashCompletesTheOptions() {
        QFETCH(QString, line);
        QFETCH(QString, offered);
        // Sets up by hand what bash gives a completion function. For "pellum status ", read drops
        // the trailing space, so an empty word is added: three words, with COMP_CWORD at 2. For
        // "pellum --s" it is 1. Under set -u, an unset variable in the script prints an error,
        // which spoils the compared output.
        const Run completion = run(
            "bash", {"-c",
                     "set -u; source \"$1\"; read -ra COMP_WORDS <<<\"$2\"; "
                     "[[ $2 == *' ' ]] && COMP_WORDS+=(''); "
                     "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _pellum; "
                     "printf '%s' \"${COMPREPLY[*]-}\"",
                     "bash", prefix_.filePath("share/bash-completion/completions/pellum"), line});
        QCOMPARE(completion.exitCode, 0);
        QCOMPARE(completion.output, offered);
    }

    void descriptionIsValid() {
        // The --no-net option keeps the result independent of a network connection.
        const Run validation = run(
            "appstreamcli", {"validate", "--no-net",
                             prefix_.filePath("share/metainfo/org.pellum.Pellum.metainfo.xml")});
        QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
    }

    void iconDrawsAtEverySize() {
        QSvgRenderer icon(
            prefix_.filePath("share/icons/hicolor/scalable/apps/org.pellum.Pellum.svg"));
        QVERIFY(icon.isValid());
        for (const int size : {16, 48, 256}) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined pixels; without clearing them, the corner's transparency
            // would be left to chance.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            icon.render(&painter);
            // Painting has to be finished before the pixels are read.
            painter.end();
            QVERIFY(qAlpha(image.pixel(size / 2, size / 2)) == 255);
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // rounded corners
            if (size == 256) {
                PELLUM_VERIFY_REFERENCE(image, "app-icon-256");
            }
        }
    }

private:
    // Deleted with its contents, the awkward prefix included, when the test object goes.
    QTemporaryDir prefix_;
};

// No display is needed: the icon is drawn into a QImage in memory.
QTEST_GUILESS_MAIN(DesktopIntegrationTest)
#include "tst_desktopintegration.moc"
