/*
 * Makes throwaway git repositories under one temporary folder and runs a generated cmake script on
 * each to see which number and which watched file come back. A case first fills its repository
 * with commits, then asks buildNumber, which writes the script and starts cmake through run. The
 * answer is one string, "number|watch", and a script that cannot be written or run gives a text
 * that matches no expected value. The cases share the scratch folder, so each uses subfolder names
 * of its own.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The build number that configuring gives by default: the commits of the source tree, 0 when the
// tree is no git checkout of its own or git is missing. Run through cmake's script mode on
// scratch trees.
class TestBuildNumber : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_{qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/bn-XXXXXX"};

    // True only when the program ends by itself within 60 seconds with exit code 0. The output is
    // filled in on failure too, so the caller can report it.
    static bool
    run(const QString& program, const QStringList& arguments, const QString& where,
        QString* output = nullptr,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QProcess process;
        process.setWorkingDirectory(where);
        process.setProcessEnvironment(environment);
        // cmake's plain message() writes to the error stream, so without merging the answer would
        // be missing from the output.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool finished = process.waitForFinished(60'000);
        if (output) {
            *output = QString::fromUtf8(process.readAll()).trimmed();
        }
        return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // Leaves the repository with exactly count commits. The identity is passed on each call, so
    // the machine needs no git configuration, and --allow-empty means no files have to be made.
    static bool commits(const QString& repository, int count) {
        if (!run("git", {"init", "-q"}, repository)) {
            return false;
        }
        for (int i = 0; i < count; ++i) {
            if (!run("git",
                     {"-c", "user.name=Test", "-c", "user.email=test@example.org", "commit", "-q",
                      "--allow-empty", "-m", QString::number(i)},
                     repository)) {
                return false;
            }
        }
        return true;
    }

    // What the default gives for a source tree: the number and the file a commit changes.
    QString
    buildNumber(const QString& source,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        const QString driver = scratch_.filePath("drive.cmake");
        QFile script(driver);
        if (!script.open(QIODevice::WriteOnly)) {
            return "no script";
        }
        script.write("set(PROJECT_SOURCE_DIR ${SOURCE})\n"
                     "include(" PELLUM_SOURCE_DIR "/cmake/GitBuildNumber.cmake)\n"
                     "pellum_git_build_number(number watch)\n"
                     "message(\"${number}|${watch}\")\n");
        // Closing flushes the script to disk before cmake reads it.
        script.close();
        QString output;
        // The definition has to come before -P, or the script would not see SOURCE.
        if (!run("cmake", {"-DSOURCE=" + source, "-P", driver}, scratch_.path(), &output,
                 environment)) {
            return "cmake failed: " + output;
        }
        return output;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(scratch_.isValid()); }

    void countsTheCommits() {
        const QString repository = scratch_.filePath("repository");
        QVERIFY(QDir().mkpath(repository));
        QVERIFY(commits(repository, 3));
        const QString canonical = QDir(repository).canonicalPath();
        QCOMPARE(buildNumber(repository), "3|" + canonical + "/.git/logs/HEAD");
    }

    void shallowCloneCountsWhatItHolds() {
        const QString origin = scratch_.filePath("origin");
        QVERIFY(QDir().mkpath(origin));
        QVERIFY(commits(origin, 4));
        const QString clone = scratch_.filePath("clone");
        QVERIFY(run("git", {"clone", "-q", "--depth", "2", "file://" + origin, clone},
                    scratch_.path()));
        QCOMPARE(buildNumber(clone).section('|', 0, 0), "2");
    }

    void zeroOutsideACheckoutOfItsOwn() {
        // A plain folder, and an unpacked archive inside somebody else's repository.
        const QString plain = scratch_.filePath("plain");
        QVERIFY(QDir().mkpath(plain));
        QCOMPARE(buildNumber(plain), "0|");
        const QString outer = scratch_.filePath("outer");
        QVERIFY(QDir().mkpath(outer + "/unpacked"));
        QVERIFY(commits(outer, 2));
        // The outer repository has 2 commits, and a git search upwards from the unpacked folder
        // would find them; 0 shows they are not counted.
        QCOMPARE(buildNumber(outer + "/unpacked"), "0|");
    }

    void zeroWithoutGit() {
        const QString repository = scratch_.filePath("nogit");
        QVERIFY(QDir().mkpath(repository));
        QVERIFY(commits(repository, 2));
        // cmake still found, git not.
        const QString bin = scratch_.filePath("bin");
        QVERIFY(QDir().mkpath(bin));
        QString cmake;
        QVERIFY(run("sh", {"-c", "command -v cmake"}, scratch_.path(), &cmake));
        QVERIFY(QFile::link(cmake, bin + "/cmake"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only this copy of the environment changes, so the commits above were still made with the
        // normal PATH.
        environment.insert("PATH", bin);
        QCOMPARE(buildNumber(repository, environment), "0|");
    }
};

QTEST_GUILESS_MAIN(TestBuildNumber)
#include "tst_buildnumber.moc"
