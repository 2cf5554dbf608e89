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
struct Run {
    int exitCode;
    QString output;
};

Run run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit) {
        return {-1, program + " did not finish: " + process.errorString()};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}
} // namespace

// What `cmake --install` gives a desktop: the program, its launcher, its description and icon.
class DesktopIntegrationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
    }

    void installedWhereDesktopsLook() {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(prefix_.filePath(path)), qPrintable(path));
    }

    // The updater runs its agent from the place the program's build names, beside bin/, and the
    // install lists it for updates.
    void updateAgentWhereTheProgramLooks() {
        const QString agent =
            QDir::cleanPath(prefix_.filePath("bin") + "/" + PELLUM_UPDATE_AGENT_FROM_EXECUTABLE);
        QVERIFY2(agent.startsWith(prefix_.path() + "/lib"), qPrintable(agent));
        QVERIFY2(QFileInfo(agent).isExecutable(), qPrintable(agent));
        QFile manifest(prefix_.filePath("share/pellum/archive-install.manifest"));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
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
        QFile manifest(prefix_.filePath("share/pellum/archive-install.manifest"));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        const QByteArray listed = manifest.readAll();
        for (const QString& file : {path, QStringLiteral("lib/pellum/libpellum.so")}) {
            QVERIFY2(listed.contains(("file " + file + "\n").toUtf8()), qPrintable(file));
        }

        const QString moved = prefix_.path() + "-moved";
        QVERIFY(QDir().rename(prefix_.path(), moved));
        const auto back = qScopeGuard([&] { QDir().rename(moved, prefix_.path()); });
        const Run linked = run("ldd", {moved + "/" + path});
        QVERIFY2(linked.exitCode == 0, qPrintable(linked.output));
        QVERIFY2(!linked.output.contains("not found"), qPrintable(linked.output));
        // "libpellum.so => /the/path (0x...)", the path as the loader put it together.
        const QRegularExpression library(QStringLiteral("libpellum\\.so => (\\S+) "));
        const QRegularExpressionMatch found = library.match(linked.output);
        QVERIFY2(found.hasMatch(), qPrintable(linked.output));
        QCOMPARE(QDir::cleanPath(found.captured(1)), moved + "/lib/pellum/libpellum.so");
        if (path == "bin/pellum") {
            const Run help = run(moved + "/bin/pellum", {"--help"});
            QCOMPARE(help.exitCode, 0);
            QVERIFY2(help.output.startsWith("usage: pellum"), qPrintable(help.output));
        }
    }

    void launcherIsValid() {
        const QString launcher = prefix_.filePath("share/applications/org.pellum.Pellum.desktop");
        const Run validation = run("desktop-file-validate", {launcher});
        QVERIFY2(validation.exitCode == 0 && validation.output.isEmpty(),
                 qPrintable(validation.output));
        QSettings entry(launcher, QSettings::IniFormat);
        entry.beginGroup("Desktop Entry");
        QCOMPARE(entry.value("Exec").toString(), "pellum");
        QCOMPARE(entry.value("Icon").toString(), "org.pellum.Pellum");
        QCOMPARE(entry.value("Actions").toString(), "Settings"); // QSettings drops the ";"
        entry.endGroup();
        // The launcher's "Settings" opens the settings window, starting Pellum if needed.
        entry.beginGroup("Desktop Action Settings");
        QCOMPARE(entry.value("Name").toString(), "Settings");
        QCOMPARE(entry.value("Exec").toString(), "pellum --settings");
    }

    void descriptionIsValid() {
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
            image.fill(Qt::transparent);
            QPainter painter(&image);
            icon.render(&painter);
            painter.end();
            QVERIFY(qAlpha(image.pixel(size / 2, size / 2)) == 255);
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // rounded corners
            if (size == 256) {
                PELLUM_VERIFY_REFERENCE(image, "app-icon-256");
            }
        }
    }

private:
    QTemporaryDir prefix_;
};

QTEST_GUILESS_MAIN(DesktopIntegrationTest)
#include "tst_desktopintegration.moc"
