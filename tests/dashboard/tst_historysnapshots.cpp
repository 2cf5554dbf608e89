/*
 * Renders the history section and the popover of the first health card from the data of
 * HistoryTestDay and compares the pictures with their references pixel by pixel. Each test sets
 * the appearance, builds a fixture, changes what it needs to, opens the panel and passes the
 * rendered widget to compare(). The _data functions supply the rows, and initTestCase() makes the
 * folder that compare() writes to.
 */
#include "CardView.h"
#include "DashboardTestSupport.h"
#include "HistoryChartView.h"
#include "HistorySpanPicker.h"
#include "HistoryTestDay.h"
#include "HistoryView.h"
#include "MainContentView.h"
#include "MoreInfoPopover.h"
#include "PreferenceKeys.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>

using namespace DashboardTestSupport;

// The history section and the capacity's months, light and dark at twice the size, compared with
// the references in tests/dashboard/references (PELLUM_RENEW_REFERENCES=1 writes them anew; a
// difference writes the picture and a map of what differs under the build's snapshots folder).
class TestHistorySnapshots : public QObject {
    Q_OBJECT

    const QString snapshots_ = QStringLiteral(PELLUM_SNAPSHOT_DIR "/dashboard");
    const QString references_ = QStringLiteral(PELLUM_REFERENCE_DIR);

    // Channels within this of each other are the same colour; this share of the pixels may differ
    // beyond it (a glyph's edge rasterised a little differently).
    static constexpr int CHANNEL_TOLERANCE = 24;
    // In a picture of 760 by 460, which is 349600 pixels, up to 699 may differ and 700 fail.
    static constexpr double PIXEL_SHARE_TOLERANCE = 0.002;

    // The QTest macros return from this function only, so after a failure the calling test would
    // carry on; the tests therefore call it as their last step.
    void compare(const QImage& picture, const QString& name) {
        // Both pictures are brought to the same 32-bit format, as the loop below reads their rows
        // directly as QRgb.
        const QImage actual = picture.convertToFormat(QImage::Format_ARGB32);
        // Saved before any comparison, so the picture can be looked at even when the reference is
        // missing or has another size.
        QVERIFY(actual.save(snapshots_ + QLatin1Char('/') + name + QStringLiteral(".png")));
        const QString referencePath =
            references_ + QLatin1Char('/') + name + QStringLiteral(".png");
        // Only whether the variable is set counts, not its value: 0 renews the references as well.
        if (qEnvironmentVariableIsSet("PELLUM_RENEW_REFERENCES")) {
            QVERIFY(actual.save(referencePath));
            return;
        }
        const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_ARGB32);
        // A file that cannot be loaded gives a null image, which stays null through the
        // conversion.
        QVERIFY2(!reference.isNull(), qPrintable(QStringLiteral("no reference ") + referencePath));
        // The loop takes its bounds from the actual picture for both, so a smaller reference would
        // be read past its end.
        QCOMPARE(actual.size(), reference.size());
        QImage difference(actual.size(), QImage::Format_ARGB32);
        // A new QImage has undefined contents; on white, only the differing pixels stand out in
        // red.
        difference.fill(Qt::white);
        qint64 differing = 0;
        for (int y = 0; y < actual.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
            for (int x = 0; x < actual.width(); ++x) {
                // The largest of the four channel differences decides, not their sum: 20 in every
                // channel passes, while 0, 30 and 10 with equal alpha count as differing because
                // of the 30.
                const int most = std::max(
                    {std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                     std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
                if (most > CHANNEL_TOLERANCE) {
                    ++differing;
                    difference.setPixel(x, y, qRgb(255, 0, 0));
                }
            }
        }
        const double share = double(differing) / double(actual.width() * actual.height());
        if (share > PIXEL_SHARE_TOLERANCE) {
            const QString map =
                snapshots_ + QLatin1Char('/') + name + QStringLiteral("-difference.png");
            difference.save(map);
            QFAIL(qPrintable(QStringLiteral("%1: %2 pixels differ from the reference; see %3")
                                 .arg(name)
                                 .arg(differing)
                                 .arg(map)));
        }
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(QDir().mkpath(snapshots_)); }
    void cleanupTestCase() { setDarkAppearance(false); }

    // Only the day is drawn in both appearances; week stands for light and month for dark. The
    // plain literals in the last column are turned into QStrings by QTest, as that column expects.
    void theSection_data() {
        QTest::addColumn<HistorySpan>("span");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("name");
        QTest::newRow("day light") << HistorySpan::day << false << "history-day-light";
        QTest::newRow("day dark") << HistorySpan::day << true << "history-day-dark";
        QTest::newRow("week light") << HistorySpan::week << false << "history-week-light";
        QTest::newRow("month dark") << HistorySpan::month << true << "history-month-dark";
    }
    void theSection() {
        QFETCH(HistorySpan, span);
        QFETCH(bool, dark);
        QFETCH(QString, name);
        setDarkAppearance(dark);
        HistoryTestDay::Fixture f;
        f.open();
        auto* section = qobject_cast<HistoryView*>(f.view->content()->section());
        // Stops here if the panel opened on another section, before the picker is used.
        QVERIFY(section != nullptr);
        section->picker()->button(span)->click();
        compare(render(*f.view), name);
    }

    void theCursor() {
        setDarkAppearance(false);
        HistoryTestDay::Fixture f;
        f.open();
        auto* section = qobject_cast<HistoryView*>(f.view->content()->section());
        // The two charts are given the same moment separately, in seconds since the epoch.
        section->chargeChart()->setCursorTime(HistoryTestDay::at(12, 10, 42).toSecsSinceEpoch());
        section->powerChart()->setCursorTime(HistoryTestDay::at(12, 10, 42).toSecsSinceEpoch());
        compare(render(*f.view), QStringLiteral("history-cursor-light"));
    }

    void theNotices_data() {
        QTest::addColumn<bool>("off");
        QTest::newRow("nothing yet") << false;
        QTest::newRow("off") << true;
    }
    void theNotices() {
        QFETCH(bool, off);
        setDarkAppearance(false);
        // Both rows start from the same fixture, so their pictures can differ only through the
        // preference.
        HistoryTestDay::Fixture f(false);
        if (off) {
            // Written before open(), so the panel already finds history switched off when it
            // opens.
            f.preferences.suite().write(PreferenceKeys::keepBatteryHistory, false);
        }
        f.open();
        compare(render(*f.view),
                off ? QStringLiteral("history-off-light") : QStringLiteral("history-empty-light"));
    }

    void theCapacityOverTime_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void theCapacityOverTime() {
        QFETCH(bool, dark);
        setDarkAppearance(dark);
        HistoryTestDay::Fixture f;
        // Also set before opening, so that the card and its popover are made with this capacity.
        f.data.setMaxCapacity(92);
        f.open(DashboardMenuButton::health);
        CardView* capacity = f.view->content()->section()->cards().first();
        QVERIFY(capacity->popover() != nullptr);
        compare(render(*capacity->popover(), true),
                dark ? QStringLiteral("capacity-over-time-dark")
                     : QStringLiteral("capacity-over-time-light"));
    }
};

QTEST_MAIN(TestHistorySnapshots)
#include "tst_historysnapshots.moc"
