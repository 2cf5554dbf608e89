/*
 * Checks how a preference store keeps typed values in an INI file on disk, and what it does when
 * that file is damaged, hostile to read or impossible to write. Most tests follow one path: put a
 * file or a typed value in place, open a PreferenceSuite on it, read or write through the suite,
 * then look at the file on disk or open a second suite to see what was really saved. Tests that
 * need exact log text pass in a CapturingLogSink, which must outlive the suites that log to it.
 * Where the location depends on the environment, a separate program opens the preferences and
 * prints the path.
 */
#include "CapturingLogSink.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "TestPreferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {
// The default is true so that a stored false can be told from a fallback to the default.
constexpr PreferenceKey<bool> flagWithDefault{"flag", true};
constexpr PreferenceKey<double> widthWithDefault{"width", 48.0};

// What the helper program left behind: its exit code, and standard output and standard error as
// one text.
struct StartResult {
    int exitCode;
    QString output;
};

// Runs OPEN_USER_PREFERENCES as a child process, so that the changed XDG_CONFIG_HOME reaches that
// program alone and this process keeps its own environment. The rest of the environment, HOME
// included, is passed on as it is.
StartResult openWithConfigHome(const QString& configHome) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", configHome);
    process.setProcessEnvironment(environment);
    // With the channels merged, a warning on standard error ends up in the output too, and the
    // callers' exact comparison with a path then fails.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(OPEN_USER_PREFERENCES, {});
    // The limit is 30 seconds. waitForFinished() also returns false when the program could not be
    // started, and qFatal() then ends the whole test run, since there is no result to return.
    if (!process.waitForFinished(30'000)) {
        qFatal("the preference opener did not finish");
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}
} // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data supplies
// rows for the slot of the same name without that ending, which then runs once for each row.
class PreferenceSuiteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedReadsOfTypedWrites() {
        TestPreferences preferences;
        PreferenceSuite& suite = preferences.suite();
        // Comma, equals sign and double quotes all have a meaning in the INI format, so this value
        // survives only if it is escaped on writing and unescaped on reading.
        suite.setString("text", "a, b = \"c\"");
        suite.setString("empty", "");
        // This is -(2^53 + 1), which a double cannot hold: an integer that passed through one
        // would come back as -9007199254740992.
        suite.setInteger("integer", -9007199254740993);
        suite.setReal("real", 0.1);
        suite.setFloat32("float", 5.2f);
        suite.setBoolean("flag", false);
        // The length is given because the bytes hold a NUL: 13 for the quoted word, one for the
        // NUL and one for the x make 15. Without it, QByteArray would stop at the NUL and the test
        // would cover 13 bytes only.
        suite.setData("data", QByteArray("\"discharging\"\0x", 15));

        preferences.reopen();
        const PreferenceSuite& reread = preferences.suite();
        QCOMPARE(reread.string("text"), std::optional<QString>("a, b = \"c\""));
        QCOMPARE(reread.string("empty"), std::optional<QString>(""));
        QCOMPARE(reread.integer("integer"), std::optional<qint64>(-9007199254740993));
        // Comparing optionals uses plain equality, not the tolerance QCOMPARE allows for bare
        // doubles, so 0.1 must come back bit for bit.
        QCOMPARE(reread.real("real"), std::optional<double>(0.1));
        QCOMPARE(reread.float32("float"), std::optional<float>(5.2f));
        QCOMPARE(reread.boolean("flag"), std::optional<bool>(false));
        QCOMPARE(reread.data("data"),
                 std::optional<QByteArray>(QByteArray("\"discharging\"\0x", 15)));
        QVERIFY(!reread.string("missing") && !reread.integer("missing") && !reread.data("missing"));
    }

    void valuesNotUsableAsTheKindReadAbsent() {
        TestPreferences preferences;
        PreferenceSuite& suite = preferences.suite();
        suite.setString("word", "ten");
        suite.setString("decimal", "4.5");
        suite.setString("padded", " 45");
        // About 10^20, above the largest qint64, 9223372036854775807. The read must be absent
        // rather than wrapped or clamped to that limit.
        suite.setString("huge", "99999999999999999999");
        suite.setString("capitalised", "True");
        suite.setData("bytes", "12");
        QVERIFY(!suite.integer("word") && !suite.real("word") && !suite.boolean("word"));
        // A decimal is not cut down to 4 for an integer read, though the same text is a valid
        // real.
        QVERIFY(!suite.integer("decimal"));
        QCOMPARE(suite.real("decimal"), std::optional<double>(4.5));
        QVERIFY(!suite.integer("padded"));
        QVERIFY(!suite.integer("huge"));
        QVERIFY(!suite.boolean("capitalised"));
        // The bytes are the digits 12, yet they read neither as text nor as a number: data stays
        // distinct from strings in the file, and the next check asks the same in the other
        // direction.
        QVERIFY(!suite.string("bytes") && !suite.integer("bytes"));
        QVERIFY(!suite.data("word"));
    }

    // Found by fuzzing: QSettings deserialises an @Variant value as whatever type it names, which
    // built a pixmap (fatal without a GUI, as in `pellum status`) or asked for gigabytes. Pellum
    // never writes one, so such a key is set aside before the file is read, however it is spelt;
    // the file's other keys are read, and the next save writes the file without it.
    void serialisedValuesAreSetAside_data() {
        // The first column is the raw file content that follows a fixed [General] section, the
        // second the key that must disappear. A row without a section header of its own therefore
        // adds to [General], whose keys carry no prefix.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        // Gives an empty array when the sample cannot be opened; the test rejects empty text, so a
        // missing sample fails instead of passing without testing anything.
        const auto file = [](const char* name) {
            QFile data(QStringLiteral(PREFERENCE_DATA_DIR "/") + QLatin1String(name));
            return data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
        };
        QTest::newRow("a bitmap") << file("bitmap-variant.conf") << "adapterVoltageStored";
        QTest::newRow("a length of gigabytes")
            << file("huge-variant-length.conf") << "adapterVoltageStored";
        QTest::newRow("plain") << QByteArray("[General]\nk=@Variant(\\0\\0\\0\\x2\\0)\n") << "k";
        // Once the quotes are removed the value begins with @, although the raw text after the
        // equals sign does not.
        QTest::newRow("after empty quotes") << QByteArray("k=\"\"@Variant(x)\n") << "k";
        QTest::newRow("in a list") << QByteArray("k=a, @Variant(x)\n") << "k";
        // Hexadecimal 40 is 64, the code of @, so the marker shows only after the escape is
        // decoded. The next two rows spell the same character with four hex digits and as octal
        // 100.
        QTest::newRow("hex escape") << QByteArray("k=\\x40Variant(x)\n") << "k";
        QTest::newRow("long hex escape") << QByteArray("k=\\x0040Variant(x)\n") << "k";
        QTest::newRow("octal escape") << QByteArray("k=\\100Variant(x)\n") << "k";
        // A backslash at the end of a line continues the value, so the second line is a further
        // list element of k and not a line of its own. A check that looked at single lines would
        // miss which key it belongs to.
        QTest::newRow("continued line") << QByteArray("k=a,\\\n@Variant(x)\n") << "k";
        QTest::newRow("a rectangle") << QByteArray("k=@Rect(1 2 3 4)\n") << "k";
        // An escaped backslash ends its line: the next line is a key of its own.
        QTest::newRow("after an escaped backslash")
            << QByteArray("a=x\\\\\nk=@Rect(1 2 3 4)\n") << "k";
        // A key outside [General] is named with its section in front, which is also how the log
        // line must name it.
        QTest::newRow("in a section") << QByteArray("[Extra]\nk=@Rect(1 2 3 4)\n") << "Extra/k";
    }

    void serialisedValuesAreSetAside() {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QVERIFY(!text.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath("org.pellum.Pellum.conf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nadapterNameStored=Brick\n" + text);
        file.close();
        CapturingLogSink log;
        {
            // The inner block destroys this suite before the saved file is examined, so whatever
            // its destructor does to the file is covered by the checks below.
            PreferenceSuite suite(path, log.logger());
            QCOMPARE(suite.problem(), QString());
            QCOMPARE(suite.keptInMemory(), QString());
            QCOMPARE(suite.string("adapterNameStored"), "Brick");
            QVERIFY(!suite.contains(key));
            // (The files found by fuzzing hold unreadable lines as well, named in a line of
            // their own.)
            QCOMPARE(log.lines().value(0),
                     (CapturingLogSink::Line{LogLevel::warning,
                                             "Set aside the preference " + key + " of " + path +
                                                 ": it holds a serialised value (@Variant) that "
                                                 "Pellum never writes"}));
            // Opening changes nothing on disk; the next save writes the repaired file.
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), "[General]\nadapterNameStored=Brick\n" + text);
            // The same QFile object is opened again after the block, and open() fails on a file
            // that is already open.
            file.close();
            // A change to an unrelated key is what brings about the save that drops the serialised
            // value.
            suite.setInteger("adapterWattsStored", 65);
            QVERIFY(suite.sync());
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        // None of the kept keys and values contains an @, so searching the whole file for that
        // character is enough, however the marker was spelt.
        QVERIFY2(saved.contains("adapterNameStored=Brick") &&
                     saved.contains("adapterWattsStored=65") && !saved.contains('@'),
                 saved.constData());
        // The content as it was before the save must remain beside the file, byte for byte, so
        // that what was set aside can still be recovered.
        QFile kept(path + ".set-aside");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), "[General]\nadapterNameStored=Brick\n" + text);
        const PreferenceSuite reopened(path, log.logger());
        // Written with setInteger() and read as a string: an integer is stored as its plain
        // decimal text.
        QCOMPARE(reopened.string("adapterWattsStored"), "65");
    }

    // A truncated write or stray text: the lines QSettings cannot read are set aside with one log
    // line naming them, and the rest is read.
    void unreadableLinesAreSetAside_data() {
        // The second column holds the lost lines as the log prints them, each in double quotes and
        // separated by commas.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("lost");
        QTest::newRow("a section without its bracket")
            << QByteArray("[General\nadapterNameStored=Brick\n") << "\"[General\"";
        QTest::newRow("cut short")
            << QByteArray("adapterNameStored=Brick\nadapterWat") << "\"adapterWat\"";
        // The log shows the control byte 0x01 as a question mark, and 0xff and 0xfe, which are not
        // valid UTF-8, as one replacement character each (the bytes ef bf bd).
        QTest::newRow("a comment in another syntax, and noise")
            << QByteArray("# mine\nadapterNameStored=Brick\n\x01\xff\xfe\n")
            << "\"# mine\", \"?\xef\xbf\xbd\xef\xbf\xbd\"";
    }

    void unreadableLinesAreSetAside() {
        QFETCH(QByteArray, text);
        QFETCH(QString, lost);
        QTemporaryDir dir;
        const QString path = dir.filePath("org.pellum.Pellum.conf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        CapturingLogSink log;
        PreferenceSuite suite(path, log.logger());
        QCOMPARE(suite.problem(), QString());
        QCOMPARE(suite.string("adapterNameStored"), "Brick");
        // Each lost line brings two quotes, so half their number is the count in the message: four
        // quotes in the last row make 2 lines. This holds while no sample line contains a quote
        // itself.
        QCOMPARE(log.messages(),
                 QStringList{"Set aside " + QString::number(lost.count("\"") / 2) +
                             " unreadable line(s) of the preference file " + path + ": " + lost});
        suite.setInteger("adapterWattsStored", 65);
        QVERIFY(suite.sync());
        const PreferenceSuite reopened(path, log.logger());
        QCOMPARE(reopened.string("adapterNameStored"), "Brick");
        QCOMPARE(reopened.integer("adapterWattsStored"), 65);
        QCOMPARE(log.lines().size(), 2); // the repair, and the save; the repaired file is clean
    }

    // What Pellum writes itself, however a battery or adapter names itself, is never refused.
    void ownValuesThatLookSerialisedAreKept() {
        TestPreferences preferences;
        // Each name would look serialised, or break the line, if written unescaped: a marker at
        // the start, after a list comma, behind a quote or behind a space. The fifth is a literal
        // backslash followed by x40, which must not be decoded to @ on the way back.
        const QStringList names{"@Variant(x)",
                                "x,@Variant(y)",
                                "\"@Variant(z)",
                                " @Rect(1 2 3 4)",
                                "\\x40Variant(",
                                "a\tb,\"@",
                                "@"};
        for (int index = 0; index < names.size(); ++index) {
            preferences.suite().setString(QStringLiteral("name%1").arg(index), names[index]);
        }
        preferences.suite().setData("dischargingIconSelected", "\"battery1V\"");
        QVERIFY(preferences.suite().sync());
        preferences.reopen();
        QCOMPARE(preferences.suite().problem(), QString());
        for (int index = 0; index < names.size(); ++index) {
            QCOMPARE(preferences.suite().string(QStringLiteral("name%1").arg(index)), names[index]);
        }
        QCOMPARE(preferences.suite().data("dischargingIconSelected"), "\"battery1V\"");
    }

    void keysApplyTheirDefaultWithoutWritingIt() {
        TestPreferences preferences;
        PreferenceSuite& suite = preferences.suite();
        QCOMPARE(suite.read(flagWithDefault), std::optional<bool>(true));
        QCOMPARE(suite.read(widthWithDefault), std::optional<double>(48.0));
        // Checked after both reads: handing out a default must not store it.
        QVERIFY(!suite.contains("flag") && !suite.contains("width"));
        // Text that is no boolean counts as absent, so the default applies here as well, even
        // though the key exists.
        suite.setString("flag", "maybe");
        QCOMPARE(suite.read(flagWithDefault), std::optional<bool>(true));
        suite.write(flagWithDefault, false);
        QCOMPARE(suite.read(flagWithDefault), std::optional<bool>(false));
        QVERIFY(!suite.read(PreferenceKeys::adapterWattsStored));
    }

    void everyWriteAndRemovalSignalsItsKey() {
        TestPreferences preferences;
        PreferenceSuite& suite = preferences.suite();
        // The spy records only what is emitted after it is connected, so it has to exist before
        // the first write.
        QSignalSpy changed(&suite, &PreferenceSuite::changed);
        suite.setInteger("a", 1);
        // Writing the same value again still signals, and so does removing width, which was not
        // set: two writes and two removals make the 4 signals expected.
        suite.setInteger("a", 1);
        suite.remove("a");
        suite.remove(widthWithDefault);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.at(0).at(0).toString(), "a");
        QCOMPARE(changed.at(3).at(0).toString(), "width");
    }

    // The writes of one pass of the event loop are saved together as soon as it runs again.
    void writesReachTheFileWhenTheEventLoopRuns() {
        TestPreferences preferences;
        preferences.suite().setInteger("adapterWattsStored", 140);
        preferences.suite().setString("adapterNameStored", "Brick");
        preferences.suite().remove("adapterNameStored");
        // Opens the file afresh on every call, since the test polls it. While there is no file yet
        // the result is empty, which the polling takes as not saved so far.
        const auto fileText = [&preferences] {
            QFile file(preferences.filePath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // No sync() is called: QTRY_VERIFY runs the event loop between its attempts, and that is
        // what lets the pending save happen.
        QTRY_VERIFY(fileText().contains("adapterWattsStored=140"));
        // The name was set and removed within the same pass, so once the wattage is in the file
        // the removal must be there too.
        QVERIFY(!fileText().contains("adapterNameStored"));
    }

    void userSuiteLivesUnderTheConfigHome() {
        QTemporaryDir home;
        const StartResult result = openWithConfigHome(home.path());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.output.trimmed(), home.filePath("org.pellum.Pellum.conf"));
    }

    // The XDG base directories make a relative XDG_CONFIG_HOME invalid: ~/.config is used.
    void relativeConfigHomeIsIgnored() {
        const StartResult result = openWithConfigHome("relative/config");
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.output.trimmed(), QDir::homePath() + "/.config/org.pellum.Pellum.conf");
        // The child starts in this process's working directory, so a folder made from the relative
        // path would appear here.
        QVERIFY(!QFileInfo::exists("relative"));
    }

    // Only a file that cannot be used at all is refused; something other than a file in its
    // place leaves the defaults in memory, and the values written there are read back.
    void unusableFiles_data() {
        // Two different outcomes: problem() gives the reason a file is refused, keptInMemory() the
        // reason the suite works without its file.
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("keptInMemory");
        QTest::newRow("config home is a file") << "its folder cannot be created"
                                               << "";
        QTest::newRow("preference file is a folder") << ""
                                                     << "a folder stands in its place";
        // Read as a file, a FIFO blocks the start (and `pellum status`) for good.
        QTest::newRow("preference file is a FIFO") << ""
                                                   << "it is not a regular file";
        QTest::newRow("links make a loop") << ""
                                           << "its symbolic links make a loop";
    }

    void unusableFiles() {
        QFETCH(QString, problem);
        QFETCH(QString, keptInMemory);
        QTemporaryDir dir;
        QString configHome = dir.filePath("config");
        const QString path = configHome + "/org.pellum.Pellum.conf";
        // The row's name selects the obstacle to build, so the names here and in the data function
        // must match. A name that matches none of the first three gets the loop of links.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        if (tag == "config home is a file") {
            QFile file(configHome);
            // Opening for writing creates an ordinary file where the folder should be, so the
            // folder cannot be made.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (tag == "preference file is a folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (tag == "preference file is a FIFO") {
            QVERIFY(QDir().mkpath(configHome));
            QCOMPARE(::mkfifo(QFile::encodeName(path), 0600), 0);
        } else {
            QVERIFY(QDir().mkpath(configHome));
            // A relative link target is resolved from the link's own folder: the preference file
            // points to loop.conf, which points back to the preference file.
            QVERIFY(QFile::link("loop.conf", path));
            QVERIFY(QFile::link("org.pellum.Pellum.conf", configHome + "/loop.conf"));
        }
        CapturingLogSink log;
        PreferenceSuite suite(path, log.logger());
        QCOMPARE(suite.problem(), problem);
        QCOMPARE(suite.keptInMemory(), keptInMemory);
        // Only the fallback to memory is logged by the suite; a refusal is reported through
        // problem() alone.
        QCOMPARE(log.messages().size(), keptInMemory.isEmpty() ? 0 : 1);
        suite.setString("adapterNameStored", "Brick");
        QCOMPARE(suite.string("adapterNameStored"), "Brick");
        // Holds for each row: the value just written can be read back, but sync() must not claim
        // that it reached the disk.
        QVERIFY(!suite.sync());
    }

    // A folder in the file's place: every save tries again, and the log tells only what changes,
    // until the place takes a file; then the values kept in memory are the file.
    void aFolderInPlaceKeepsTheValuesUntilItGoes() {
        QTemporaryDir dir;
        const QString path = dir.filePath("org.pellum.Pellum.conf");
        QVERIFY(QDir().mkpath(path));
        CapturingLogSink log;
        PreferenceSuite suite(path, log.logger());
        suite.setString("adapterNameStored", "Brick");
        QVERIFY(!suite.sync());
        suite.setInteger("adapterWattsStored", 65);
        QVERIFY(!suite.sync());
        QVERIFY(!suite.isSaved());
        const QString announced = "The preference file " + path +
                                  " cannot be used (a folder stands in its place): starting with "
                                  "the defaults, kept in memory and saved as soon as the file "
                                  "can be written";
        // Two saves have failed by now, yet the opening message is still the only one, because the
        // reason has not changed.
        QCOMPARE(log.messages(), QStringList{announced});
        // Something else in its place is news.
        QVERIFY(QDir(path).removeRecursively());
        QCOMPARE(::mkfifo(QFile::encodeName(path), 0600), 0);
        // Must return with a failure rather than wait: opening a FIFO can block until another
        // process opens its other end.
        QVERIFY(!suite.sync());
        QCOMPARE(log.messages(),
                 (QStringList{announced, "Unable to save the preferences to " + path +
                                             " (it is not a regular file); they are kept and "
                                             "saved again with the next change"}));
        QVERIFY(QFile::remove(path));
        // The first save that can succeed has to write all three values, including the two set
        // while the folder was in the way. The reopened suite below confirms it.
        suite.setBoolean("showIconWhenCharging", false);
        QVERIFY(suite.sync());
        QVERIFY(suite.isSaved());
        QCOMPARE(suite.keptInMemory(), QString());
        QCOMPARE(log.messages().constLast(), "The preferences are saved to " + path);
        const PreferenceSuite reopened(path, log.logger());
        QCOMPARE(reopened.string("adapterNameStored"), "Brick");
        QCOMPARE(reopened.integer("adapterWattsStored"), 65);
        QCOMPARE(reopened.boolean("showIconWhenCharging"), false);
    }

    // With no umask at all, the file and its folders are the user's alone; a file left
    // writable by others by an earlier version loses that at the next save.
    void othersCannotWriteTheFile_data() {
        // Modes are octal, and -1 means that no file exists beforehand.
        QTest::addColumn<int>("modeBefore");
        QTest::addColumn<int>("modeAfter");
        QTest::newRow("a new file") << -1 << 0600;
        // Only the write bits of group and others go: 0666 without 022 is 0644. Read access stays,
        // and 0640 in the next row has none of those bits to lose.
        QTest::newRow("a file writable by all") << 0666 << 0644;
        QTest::newRow("the user's own choice") << 0640 << 0640;
    }

    void othersCannotWriteTheFile() {
        QFETCH(int, modeBefore);
        QFETCH(int, modeAfter);
        QTemporaryDir dir;
        const QString folder = dir.filePath("config/deeper");
        const QString path = folder + "/org.pellum.Pellum.conf";
        if (modeBefore >= 0) {
            QVERIFY(QDir().mkpath(folder));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nadapterNameStored=Brick\n");
            file.close();
            // The mode is set explicitly, because the one a file is created with is narrowed by
            // the umask in force.
            QCOMPARE(::chmod(QFile::encodeName(path), mode_t(modeBefore)), 0);
        }
        // With a umask of zero nothing is masked by the environment, so the modes found afterwards
        // come from the code that saves. The umask belongs to the whole process; it is put back
        // after the block, once the suite has been destroyed.
        const mode_t umaskBefore = ::umask(0);
        {
            PreferenceSuite suite(path);
            suite.setInteger("adapterWattsStored", 65);
            // Runs the queued save before the explicit one, so the final mode has to hold after
            // both.
            QCoreApplication::processEvents(); // QSettings' own save, queued at the change
            QVERIFY(suite.sync());
        }
        ::umask(umaskBefore);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path), &status), 0);
        // st_mode also carries the file type, which the mask 0777 removes before the comparison.
        QCOMPARE(int(status.st_mode & 0777), modeAfter);
        if (modeBefore < 0) {
            // Neither folder existed, so both levels were created along with the file, and each
            // must be open to its owner only.
            for (const QString& made : {folder, dir.filePath("config")}) {
                QCOMPARE(::stat(QFile::encodeName(made), &status), 0);
                QCOMPARE(int(status.st_mode & 0777), 0700);
            }
        }
    }
};

// Runs the tests under a QCoreApplication, which supplies the event loop they need without any
// GUI. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(PreferenceSuiteTest)
#include "tst_preferencesuite.moc"
