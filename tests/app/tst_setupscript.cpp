#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The set-up command (scripts/setup) in a scratch copy of the tree, with stand-ins for the
// package tools and CMake that record how they were called: what it says where it cannot install
// the packages, and that an unchanged build tree is built without configuring it again.
class TestSetupScript : public QObject {
    Q_OBJECT

    struct Tree {
        QTemporaryDir dir{qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/setup-XXXXXX"};
        QString root = dir.filePath("tree");
        QString tools = dir.filePath("tools");
        QString calls = dir.filePath("calls");

        Tree() {
            if (!QDir().mkpath(root + "/scripts") || !QDir().mkpath(tools) ||
                !QFile::copy(PELLUM_SOURCE_DIR "/scripts/setup", root + "/scripts/setup")) {
                qFatal("scratch tree");
            }
            // Only what the script needs from the system: no sudo, apt-get or package tools
            // other than the stand-ins.
            for (const char* name : {"bash", "dirname", "grep", "env", "mkdir"}) {
                const QString real = QStandardPaths::findExecutable(QString::fromLatin1(name));
                if (real.isEmpty() || !QFile::link(real, tools + "/" + name)) {
                    qFatal("no %s", name);
                }
            }
        }
        // A stand-in that records its name and arguments, then runs the rest of the script.
        void tool(const QString& name, const QByteArray& body = {}) const {
            QFile script(tools + "/" + name);
            if (!script.open(QIODevice::WriteOnly)) {
                qFatal("stand-in");
            }
            script.write("#!" + QFile::encodeName(tools) + "/bash\nprintf '%s\\n' \"" +
                         name.toUtf8() + " $*\" >>'" + QFile::encodeName(calls) + "'\n" + body);
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        void packagesInstalled(bool installed) const {
            tool("dpkg-query", installed ? "echo 'install ok installed'\n" : "exit 1\n");
        }
        void user(int uid) const { tool("id", "echo " + QByteArray::number(uid) + "\n"); }
        // Records the calls; makes the build files when it configures.
        void cmake() const {
            tool("cmake", "if [[ $1 == -S ]]; then mkdir -p \"$4\" && : >\"$4/build.ninja\"; fi\n");
        }
        QStringList takeCalls() const {
            QFile file(calls);
            const QStringList lines = file.open(QIODevice::ReadOnly)
                                          ? QString::fromUtf8(file.readAll()).split('\n')
                                          : QStringList();
            QFile::remove(calls);
            QStringList made;
            for (const QString& line : lines) {
                if (!line.isEmpty() && !line.startsWith("id ") && !line.startsWith("dpkg-query")) {
                    made << line;
                }
            }
            return made;
        }
        struct Run {
            int status;
            QString errors;
        };
        Run setup(const QString& profile) const {
            QProcess process;
            QProcessEnvironment environment;
            environment.insert("PATH", tools);
            environment.insert("HOME", dir.path());
            process.setProcessEnvironment(environment);
            process.start(tools + "/bash", {root + "/scripts/setup", profile});
            if (!process.waitForFinished(60'000)) {
                qFatal("scripts/setup did not finish");
            }
            return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                    QString::fromUtf8(process.readAllStandardError())};
        }
    };

private Q_SLOTS:
    // Missing packages are installed through apt-get, by root directly, by others through sudo;
    // a user without sudo is told what to do and what to install, and nothing is run.
    void missingPackages_data() {
        QTest::addColumn<int>("uid");
        QTest::addColumn<bool>("sudo");
        QTest::addColumn<QStringList>("installs");
        QTest::newRow("root") << 0 << false
                              << QStringList{"apt-get update -qq", "apt-get install -y -qq "
                                                                   "--no-install-recommends"};
        QTest::newRow("a user with sudo")
            << 1000 << true
            << QStringList{"sudo apt-get update -qq", "apt-get update -qq",
                           "sudo apt-get install -y -qq --no-install-recommends",
                           "apt-get install -y -qq --no-install-recommends"};
        QTest::newRow("a user without sudo") << 1000 << false << QStringList();
    }
    void missingPackages() {
        QFETCH(int, uid);
        QFETCH(bool, sudo);
        QFETCH(QStringList, installs);
        const Tree tree;
        tree.packagesInstalled(false);
        tree.user(uid);
        tree.tool("apt-get");
        tree.cmake();
        if (sudo) {
            tree.tool("sudo", "exec \"$@\"\n");
        }
        const Tree::Run run = tree.setup("run");
        QStringList calls = tree.takeCalls();
        if (installs.isEmpty()) {
            QCOMPARE(run.status, 1);
            QVERIFY2(run.errors.startsWith(
                         "scripts/setup: some Debian packages are missing, and installing them "
                         "needs root (there is no sudo): run as root, or install these packages "
                         "first:\n    apt-get install g++ cmake ninja-build pkg-config "),
                     qPrintable(run.errors));
            QVERIFY2(run.errors.contains(" qt6-qpa-plugins qt6-wayland "), qPrintable(run.errors));
            QCOMPARE(calls, QStringList());
            return;
        }
        QCOMPARE(run.status, 0);
        // Each install names the packages, which the failing package tool called all missing.
        for (QString& call : calls) {
            if (call.contains(" install ")) {
                QVERIFY2(call.contains(" --no-install-recommends g++ cmake ninja-build "),
                         qPrintable(call));
                call.truncate(call.indexOf(" g++ "));
            }
        }
        QCOMPARE(calls.mid(0, installs.size()), installs);
        QCOMPARE(calls.size(), installs.size() + 2);
        QVERIFY(calls.last().startsWith("cmake --build"));
    }

    // Configured once, the tree is only built after that; it is configured again when its build
    // files are gone or the options differ.
    void configuresOnlyWhenNeeded() {
        const Tree tree;
        tree.packagesInstalled(true);
        tree.user(1000);
        tree.cmake();
        const QString build = tree.root + "/build";
        const QString configure =
            "cmake -S " + tree.root + " -B " + build +
            " -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLUM_BUILD_TESTS=OFF "
            "-DPELLUM_BUILD_BENCHMARKS=OFF";
        const QString make = "cmake --build " + build;
        QCOMPARE(tree.setup("run").status, 0);
        QCOMPARE(tree.takeCalls(), QStringList({configure, make}));
        QCOMPARE(tree.setup("run").status, 0);
        QCOMPARE(tree.takeCalls(), QStringList{make});

        QVERIFY(QFile::remove(build + "/build.ninja"));
        QCOMPARE(tree.setup("run").status, 0);
        QCOMPARE(tree.takeCalls(), QStringList({configure, make}));

        QFile options(build + "/.pellum-setup-options");
        QVERIFY(options.open(QIODevice::WriteOnly));
        options.write(" -DCMAKE_BUILD_TYPE=Debug\n");
        options.close();
        QCOMPARE(tree.setup("run").status, 0);
        QCOMPARE(tree.takeCalls(), QStringList({configure, make}));
        QCOMPARE(tree.setup("run").status, 0);
        QCOMPARE(tree.takeCalls(), QStringList{make});
    }
};

QTEST_GUILESS_MAIN(TestSetupScript)
#include "tst_setupscript.moc"
