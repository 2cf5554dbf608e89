#include "AdapterValueFormatter.h"
#include "BatteryTestTypes.h"
#include "CyclesView.h"
#include "GenericTextView.h"
#include "InlineEmphasis.h"
#include "LifespanView.h"
#include "MaxCapacityView.h"

#include <QTest>

// The texts the cards build: the number formatter, the emphasis markup, the numbers spliced into
// the explanations, and how the card text fits its two lines.
class TestDashboardTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formatter_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 20.0f << "20";
        QTest::newRow("one decimal") << 5.2f << "5.2";
        QTest::newRow("rounded to two") << 4.678f << "4.68";
        QTest::newRow("no grouping") << 1234.5f << "1234.5";
        QTest::newRow("negative zero") << -0.0f << "0";
        QTest::newRow("tie to even, down") << 0.125f << "0.12";
        QTest::newRow("tie to even, up") << 0.375f << "0.38";
        QTest::newRow("a float just below a tie") << 2.675f << "2.67";
        QTest::newRow("a float just above a tie") << 4.675f << "4.68";
        QTest::newRow("negative") << -3.5f << "-3.5";
        QTest::newRow("a million") << 1e6f << "1000000";
    }
    void formatter() {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(AdapterValueFormatter::format(value), text);
    }

    void formatterIgnoresTheLocale() {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = AdapterValueFormatter::format(1234.5f);
        QLocale::setDefault(previous);
        QCOMPARE(text, QStringLiteral("1234.5"));
    }

    void emphasis_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("bold span") << "is **normal** and"
                                   << "is <b>normal</b> and";
        QTest::newRow("markup is escaped first") << "<i>x</i> & **<b>**"
                                                 << "&lt;i&gt;x&lt;/i&gt; &amp; <b>&lt;b&gt;</b>";
        QTest::newRow("line breaks") << "a\n\nb"
                                     << "a<br><br>b";
        QTest::newRow("a lone marker shows") << "a **b"
                                             << "a **b";
        QTest::newRow("spaces are kept") << "a\n        \nb"
                                         << "a<br>        <br>b";
    }
    void emphasis() {
        QFETCH(QString, text);
        QFETCH(QString, html);
        const QString rich = InlineEmphasis::toRichText(text);
        QVERIFY2(rich.contains(html), qPrintable(rich));
        // Spaces only survive in rich text that keeps white space.
        QVERIFY(rich.contains(QLatin1String("white-space: pre-wrap")));
    }

    void maxCapacitySummary() {
        QCOMPARE(MaxCapacityView::summary(87),
                 QStringLiteral("Your battery has a **87% maximum capacity**, meaning that it can "
                                "retain 87% of charge compared to when it was new."));
    }

    void cyclesSummary_data() {
        QTest::addColumn<qint64>("cycles");
        QTest::addColumn<qint64>("design");
        QTest::addColumn<QString>("summary");
        QTest::newRow("below") << qint64(312) << qint64(1000)
                               << "Your battery has gone through **312 charge cycles**, of a total "
                                  "amount of **1000 design cycles**.";
        QTest::newRow("equal") << qint64(1000) << qint64(1000)
                               << "Your battery has gone through **1000 charge cycles**, of a "
                                  "total amount of **1000 design cycles**.";
        QTest::newRow("above") << qint64(1200) << qint64(1000)
                               << "Your battery has gone through **1200 charge cycles**, "
                                  "exceeding the **1000 design cycles**.";
    }
    void cyclesSummary() {
        QFETCH(qint64, cycles);
        QFETCH(qint64, design);
        QFETCH(QString, summary);
        QCOMPARE(CyclesView::summary(cycles, design), summary);
    }

    void designCyclesAreSplicedEverywhere() {
        const QString text = CyclesView::text2(1000);
        QCOMPARE(text.count(QLatin1String("1000")), 3);
        QVERIFY(!text.contains(QLatin1Char('%')));
        QVERIFY(LifespanView::text(1000).contains(
            QLatin1String("80% of its original charge capacity and up to 1000 charge cycles.")));
        QVERIFY(LifespanView::text(1000).contains(QLatin1String("80%.\n        \n**Reduced**")));
    }

    void lifespanSummary_data() {
        QTest::addColumn<BatteryLifespan>("lifespan");
        QTest::addColumn<qint64>("capacity");
        QTest::addColumn<QString>("summary");
        QTest::newRow("good") << BatteryLifespan::good << qint64(90)
                              << "As your maximum capacity is still 90% and you have done less "
                                 "than 1000 charge cycles, the lifespan of your battery is "
                                 "**good**.";
        QTest::newRow("reduced capacity")
            << BatteryLifespan::reducedMaxCap << qint64(75)
            << "As you have done less than 1000 charge cycles but your maximum capacity is 75% "
               "(less than 80%), the lifespan of your battery is **reduced**. You may want to "
               "consider replacing the battery.";
        QTest::newRow("many cycles") << BatteryLifespan::reducedCycles << qint64(85)
                                     << "As your maximum capacity is still 85% and you have done "
                                        "more than 1000 charge cycles, the lifespan of your "
                                        "battery is still **good**.";
        QTest::newRow("both") << BatteryLifespan::reducedMaxCapAndCycles << qint64(75)
                              << "As your maximum capacity is 75% (less than 80%) and you have "
                                 "done more than 1000 charge cycles, the lifespan of your battery "
                                 "is reduced. You may want to consider replacing the battery.";
    }
    void lifespanSummary() {
        QFETCH(BatteryLifespan, lifespan);
        QFETCH(qint64, capacity);
        QFETCH(QString, summary);
        QCOMPARE(LifespanView::summary(lifespan, capacity, 1000), summary);
    }

    void cardTextFits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("short") << "Charging" << 1 << false;
        QTest::newRow("wraps to two lines") << "Service recommended" << 2 << false;
        QTest::newRow("three lines' worth shrinks")
            << "Shenzhen Very Long Manufacturer Name Electronics Company Limited" << 2 << true;
        QTest::newRow("one long word shrinks") << "Supercalifragilisticexpialidocious" << 1 << true;
    }
    void cardTextFits() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(bool, shrunk);
        GenericTextView view(text, std::nullopt);
        const GenericTextView::Fit fit = view.fit(100);
        QCOMPARE(fit.lines, lines);
        QCOMPARE(fit.scale < 1.0, shrunk);
        QVERIFY(fit.scale >= GenericTextView::MINIMUM_SCALE);
    }

    void cardTextNeverShrinksBelowATenth() {
        GenericTextView view(QString(400, QLatin1Char('W')), std::nullopt);
        QCOMPARE(view.fit(100).scale, GenericTextView::MINIMUM_SCALE);
    }
};

QTEST_MAIN(TestDashboardTexts)
#include "tst_dashboardtexts.moc"
