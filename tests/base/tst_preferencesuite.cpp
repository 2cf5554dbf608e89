#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "TestPreferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {
constexpr PreferenceKey<bool> flagWithDefault{"flag", true};
constexpr PreferenceKey<double> widthWithDefault{"width", 48.0};

struct StartResult {
    int exitCode;
    QString output;
};

StartResult openWithConfigHome(const QString& configHome) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", configHome);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(OPEN_USER_PREFERENCES, {});
    if (!process.waitForFinished(30'000)) {
        qFatal("the preference opener did not finish");
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}
} // namespace

class PreferenceSuiteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedReadsOfTypedWrites() {
        TestPreferences preferences;
        PreferenceSuite& suite = preferences.suite();
        suite.setString("text", "a, b = \"c\"");
        suite.setString("empty", "");
        suite.setInteger("integer", -9007199254740993);
        suite.setReal("real", 0.1);
        suite.setFloat32("float", 5.2f);
        suite.setBoolean("flag", false);
        suite.setData("data", QByteArray("\"discharging\"\0x", 15));

        preferences.reopen();
        const PreferenceSuite& reread = preferences.suite();
        QCOMPARE(reread.string("text"), std::optional<QString>("a, b = \"c\""));
        QCOMPARE(reread.string("empty"), std::optional<QString>(""));
        QCOMPARE(reread.integer("integer"), std::optional<qint64>(-9007199254740993));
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
        suite.setString("huge", "99999999999999999999");
        suite.setString("capitalised", "True");
        suite.setData("bytes", "12");
        QVERIFY(!suite.integer("word") && !suite.real("word") && !suite.boolean("word"));
        QVERIFY(!suite.integer("decimal"));
        QCOMPARE(suite.real("decimal"), std::optional<double>(4.5));
        QVERIFY(!suite.integer("padded"));
        QVERIFY(!suite.integer("huge"));
        QVERIFY(!suite.boolean("capitalised"));
        QVERIFY(!suite.string("bytes") && !suite.integer("bytes"));
        QVERIFY(!suite.data("word"));
    }

    // Found by fuzzing: QSettings deserialises an @Variant value as whatever type it names, which
    // built a pixmap (fatal without a GUI, as in `pellum status`) or asked for gigabytes. Pellum
    // never writes one, so a file holding one is refused before it is read, however it is spelt.
    void serialisedValuesAreRefused_data() {
        QTest::addColumn<QByteArray>("text");
        const auto file = [](const char* name) {
            QFile data(QStringLiteral(PREFERENCE_DATA_DIR "/") + QLatin1String(name));
            return data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
        };
        QTest::newRow("a bitmap") << file("bitmap-variant.conf");
        QTest::newRow("a length of gigabytes") << file("huge-variant-length.conf");
        QTest::newRow("plain") << QByteArray("[General]\nk=@Variant(\\0\\0\\0\\x2\\0)\n");
        QTest::newRow("after empty quotes") << QByteArray("k=\"\"@Variant(x)\n");
        QTest::newRow("in a list") << QByteArray("k=a, @Variant(x)\n");
        QTest::newRow("hex escape") << QByteArray("k=\\x40Variant(x)\n");
        QTest::newRow("long hex escape") << QByteArray("k=\\x0040Variant(x)\n");
        QTest::newRow("octal escape") << QByteArray("k=\\100Variant(x)\n");
        QTest::newRow("continued line") << QByteArray("k=a,\\\n@Variant(x)\n");
        QTest::newRow("a rectangle") << QByteArray("k=@Rect(1 2 3 4)\n");
    }

    void serialisedValuesAreRefused() {
        QFETCH(QByteArray, text);
        QVERIFY(!text.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath("org.pellum.Pellum.conf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        const PreferenceSuite suite(path);
        QCOMPARE(suite.problem(),
                 "it holds a serialised value (@Variant) that Pellum never writes");
    }

    // What Pellum writes itself, however a battery or adapter names itself, is never refused.
    void ownValuesThatLookSerialisedAreKept() {
        TestPreferences preferences;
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
        QVERIFY(!suite.contains("flag") && !suite.contains("width"));
        suite.setString("flag", "maybe");
        QCOMPARE(suite.read(flagWithDefault), std::optional<bool>(true));
        suite.write(flagWithDefault, false);
        QCOMPARE(suite.read(flagWithDefault), std::optional<bool>(false));
        QVERIFY(!suite.read(PreferenceKeys::adapterWattsStored));
    }

    void everyWriteAndRemovalSignalsItsKey() {
        TestPreferences preferences;
        PreferenceSuite& suite = preferences.suite();
        QSignalSpy changed(&suite, &PreferenceSuite::changed);
        suite.setInteger("a", 1);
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
        const auto fileText = [&preferences] {
            QFile file(preferences.filePath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTRY_VERIFY(fileText().contains("adapterWattsStored=140"));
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
        QVERIFY(!QFileInfo::exists("relative"));
    }

    void unusableFileStopsTheStart_data() {
        QTest::addColumn<QString>("problem");
        QTest::newRow("config home is a file") << "its folder cannot be created";
        QTest::newRow("preference file is a folder") << "it is not a regular file";
        // Read as a file, a FIFO blocks the start (and `pellum status`) for good.
        QTest::newRow("preference file is a FIFO") << "it is not a regular file";
        QTest::newRow("links make a loop") << "its symbolic links make a loop";
        QTest::newRow("file is not INI") << "the file is not a valid INI file";
    }

    void unusableFileStopsTheStart() {
        QFETCH(QString, problem);
        QTemporaryDir dir;
        QString configHome = dir.filePath("config");
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        if (tag == "config home is a file") {
            QFile file(configHome);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (tag == "preference file is a folder") {
            QVERIFY(QDir().mkpath(configHome + "/org.pellum.Pellum.conf"));
        } else if (tag == "preference file is a FIFO") {
            QVERIFY(QDir().mkpath(configHome));
            QCOMPARE(::mkfifo(QFile::encodeName(configHome + "/org.pellum.Pellum.conf"), 0600), 0);
        } else if (tag == "links make a loop") {
            QVERIFY(QDir().mkpath(configHome));
            QVERIFY(QFile::link("loop.conf", configHome + "/org.pellum.Pellum.conf"));
            QVERIFY(QFile::link("org.pellum.Pellum.conf", configHome + "/loop.conf"));
        } else {
            QVERIFY(QDir().mkpath(configHome));
            QFile file(configHome + "/org.pellum.Pellum.conf");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General\nkey=value\n");
        }
        const StartResult result = openWithConfigHome(configHome);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.output.contains("cannot use the preference file"),
                 qPrintable(result.output));
        QVERIFY2(result.output.contains(problem), qPrintable(result.output));
    }
};

QTEST_GUILESS_MAIN(PreferenceSuiteTest)
#include "tst_preferencesuite.moc"
