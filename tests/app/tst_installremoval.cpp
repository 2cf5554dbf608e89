#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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
    if (!process.waitForFinished(240'000) || process.exitStatus() != QProcess::NormalExit) {
        return {-1, program + " did not finish: " + process.errorString()};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// Every file, link and folder under root, by its path inside it.
QStringList tree(const QString& root) {
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        paths << QDir(root).relativeFilePath(it.next());
    }
    paths.sort();
    return paths;
}

bool touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("not Pellum's\n") > 0;
}
} // namespace

// Removing an install: `cmake --build --target uninstall` after `cmake --install` (and a cpack
// run in between, which rewrites CMake's own list), and the README's command for an unpacked
// release archive. Each leaves the prefix as it found it, with the files of other programs.
class InstallRemovalTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_{qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/ir-XXXXXX"};
    QString archive_;

    QString prefix(const QString& name) const { return scratch_.filePath(name); }

    // A prefix that other programs use already, one of whose folders Pellum installs into.
    QStringList sharedPrefix(const QString& root) {
        for (const char* other : {"bin/other", "share/applications/other.desktop",
                                  "share/doc/other/README", "lib/other/libother.so"}) {
            if (!touch(root + "/" + other)) {
                return {};
            }
        }
        return tree(root);
    }

    // What is left of Pellum in root: its own folders, or files that the others did not have.
    static QStringList leftOver(const QString& root, const QStringList& before) {
        QStringList left;
        for (const QString& path : tree(root)) {
            if (path.contains("pellum", Qt::CaseInsensitive) ||
                (!QFileInfo(root + "/" + path).isDir() && !before.contains(path))) {
                left << path;
            }
        }
        return left;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(scratch_.isValid()); }

    void uninstallTargetRemovesWhatTheInstallWrote() {
        const QString root = prefix("local");
        const QStringList before = sharedPrefix(root);
        QVERIFY(!before.isEmpty());
        const Run install = run("cmake", {"--install", PELLUM_BUILD_DIR, "--prefix", root});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        QVERIFY(QFile::exists(root + "/bin/pellum"));
        QVERIFY(QFile::exists(root + "/lib/pellum/pellum-windows.so"));

        // A release archive made in between, which installs into cpack's staging folder.
        const Run package = run("cpack", {"--config", PELLUM_BUILD_DIR "/CPackConfig.cmake", "-G",
                                          "TXZ", "-B", prefix("packages")});
        QVERIFY2(package.exitCode == 0, qPrintable(package.output));
        const QStringList archives =
            QDir(prefix("packages")).entryList({"pellum-*.tar.xz"}, QDir::Files);
        QCOMPARE(archives.size(), 1);
        archive_ = prefix("packages") + "/" + archives[0];

        const Run uninstall = run("cmake", {"--build", PELLUM_BUILD_DIR, "--target", "uninstall"});
        QVERIFY2(uninstall.exitCode == 0, qPrintable(uninstall.output));
        QCOMPARE(leftOver(root, before), QStringList{});
        // Nothing of cpack's staging was taken for the install.
        QVERIFY(QFile::exists(prefix("packages") + "/" + archives[0]));

        // Once is enough: a second run says so and fails.
        const Run again = run("cmake", {"--build", PELLUM_BUILD_DIR, "--target", "uninstall"});
        QVERIFY(again.exitCode != 0);
        QVERIFY2(again.output.contains("Nothing to uninstall"), qPrintable(again.output));
    }

    void readmeCommandRemovesAnArchiveInstall() {
        if (archive_.isEmpty()) {
            QSKIP("no release archive was made");
        }
        const QString root = prefix("home/.local");
        const QStringList before = sharedPrefix(root);
        QVERIFY(!before.isEmpty());
        const Run unpack = run("tar", {"-xJf", archive_, "-C", root});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
        QVERIFY(QFile::exists(root + "/share/pellum/archive-install.manifest"));

        // The README's own lines, run as a user would paste them.
        QFile readme(PELLUM_SOURCE_DIR "/README.md");
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch block =
            QRegularExpression("```sh\n(cd ~/\\.local && [^`]*archive-install\\.manifest[^`]*)```")
                .match(QString::fromUtf8(readme.readAll()));
        QVERIFY2(block.hasMatch(), "no command for an archive install in the README");
        QString command = block.captured(1);
        command.replace("cd ~/.local", "cd \"$1\"");
        const Run removal = run("bash", {"-euc", command, "bash", root});
        QVERIFY2(removal.exitCode == 0, qPrintable(removal.output));
        QCOMPARE(leftOver(root, before), QStringList{});
    }
};

QTEST_GUILESS_MAIN(InstallRemovalTest)
#include "tst_installremoval.moc"
