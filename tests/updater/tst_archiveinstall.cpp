#include "ArchiveInstall.h"
#include "UpdateTestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace UpdateTestSupport;

// Which installs Pellum updates itself, and the hand-shake of the relaunched program.
class TestArchiveInstall : public QObject {
    Q_OBJECT

    QTemporaryDir dir_{qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + QStringLiteral("/i-XXXXXX")};

private Q_SLOTS:
    void locate() {
        const QString prefix = dir_.filePath("local");
        QVERIFY(makeInstalledPrefix(prefix));
        const std::optional<ArchiveInstall> found = ArchiveInstall::locate(prefix + "/bin/pellum");
        QVERIFY(found);
        QCOMPARE(found->prefix(), prefix);
        QCOMPARE(found->stagingPath(), prefix + ".pellum-update");
        QCOMPARE(found->previousPath(), prefix + ".pellum-previous");
        QCOMPARE(found->executablePath(), prefix + "/bin/pellum");

        // A build tree, or a prefix without the manifest (a package manager's), is not updated.
        QVERIFY(writeFile(dir_.filePath("build/src/pellum"), "x", true));
        QVERIFY(!ArchiveInstall::locate(dir_.filePath("build/src/pellum")));
        QVERIFY(writeFile(dir_.filePath("usr/bin/pellum"), "x", true));
        QVERIFY(!ArchiveInstall::locate(dir_.filePath("usr/bin/pellum")));
        QVERIFY(writeFile(dir_.filePath("usr/share/pellum/archive-install.manifest"),
                          "not a manifest"));
        QVERIFY(!ArchiveInstall::locate(dir_.filePath("usr/bin/pellum")));
    }

    void confirmLaunch() {
        const ArchiveInstall install(dir_.filePath("confirm"));
        QVERIFY(makeInstalledPrefix(install.prefix()));
        // Without an update waiting, starting changes nothing.
        ArchiveInstall::confirmLaunch(install.executablePath());
        QVERIFY(!QFileInfo::exists(install.stagingPath()));
        QVERIFY(install.prepareStaging().isEmpty());
        QVERIFY(writeFile(install.launchPendingPath(), "2"));
        ArchiveInstall::confirmLaunch(install.executablePath());
        QVERIFY(!QFileInfo::exists(install.launchPendingPath()));
        QVERIFY(QFileInfo::exists(install.launchConfirmedPath()));
    }

    // A link put where the staging folder goes is removed, not followed.
    void stagingLinkNotFollowed() {
        const ArchiveInstall install(dir_.filePath("linked"));
        QVERIFY(makeInstalledPrefix(install.prefix()));
        QVERIFY(writeFile(dir_.filePath("precious/keep.txt"), "keep"));
        QVERIFY(QFile::link(dir_.filePath("precious"), install.stagingPath()));
        QVERIFY(install.prepareStaging().isEmpty());
        QCOMPARE(readFile(dir_.filePath("precious/keep.txt")), QByteArray("keep"));
        QVERIFY(!QFileInfo(install.stagingPath()).isSymLink());
    }

    // A rename that fails half-way undoes the ones before it.
    void failedSwapChangesNothing() {
        const ArchiveInstall install(dir_.filePath("blocked"));
        QVERIFY(makeInstalledPrefix(install.prefix()));
        QVERIFY(install.prepareStaging().isEmpty());
        const QString tree = install.unpackedTreePath();
        QVERIFY(writeFile(tree + "/bin/pellum", "new", true));
        QVERIFY(writeFile(tree + "/share/pellum/archive-install.manifest",
                          manifest("0.2.0", "2", {"bin/pellum", "share/pellum/missing.txt"})));
        const auto before = snapshotTree(install.prefix());
        // share/pellum/missing.txt is listed but absent from the tree: its rename fails.
        const QString problem = install.install(
            {"bin/pellum", "share/pellum/archive-install.manifest", "share/pellum/missing.txt"});
        QVERIFY(!problem.isEmpty());
        QCOMPARE(snapshotTree(install.prefix()), before);
    }
};

QTEST_GUILESS_MAIN(TestArchiveInstall)
#include "tst_archiveinstall.moc"
