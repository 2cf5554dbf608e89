/*
 * Compares the strings that cards and their popovers build against literals, and checks the scale
 * and line count chosen for a card's own text. Where a slot has a partner ending in _data, that
 * partner fills a table first and the slot then runs once per row, fetching columns by name and
 * exact type. Popover texts are read out of heap-built cards by a static helper while the table is
 * filled, so the rows hold plain strings. Some summaries are also tested through static functions
 * that need no card.
 */
#include "AdapterValueFormatter.h"
#include "BatteryTestTypes.h"
#include "CyclesView.h"
#include "GenericTextView.h"
#include "HealthStatusView.h"
#include "InlineEmphasis.h"
#include "LifespanView.h"
#include "MaxCapacityView.h"
#include "MoreInfoSummaryView.h"
#include "MoreInfoView.h"
#include "TimeToView.h"

#include <QTest>
#include <memory>

// The texts the cards build: the number formatter, the emphasis markup, the numbers spliced into
// the explanations, and how the card text fits its two lines.
class TestDashboardTexts : public QObject {
    Q_OBJECT

    // The explanatory texts of the card's popover, then its summary.
    static QStringList shown(CardView* card) {
        // Takes ownership, so the card must come from new and is deleted on every path out, the
        // early return included. The strings are gathered in a list of their own before that,
        // which is why the result stays valid after the card is gone.
        const std::unique_ptr<CardView> owned(card);
        // A card whose popover content is not a MoreInfoView gives an empty list here, and its row
        // then fails because the expected lists all hold at least one text.
        const auto* view = qobject_cast<const MoreInfoView*>(card->moreInfoView());
        if (view == nullptr) {
            return {};
        }
        QStringList texts = view->texts();
        if (view->summary() != nullptr) {
            texts.append(view->summary()->summary());
        }
        return texts;
    }

private Q_SLOTS:
    // Together the rows pin these rules: at most two decimals, trailing zeros dropped, and no
    // exponent or thousands separator.
    void formatter_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 20.0f << "20";
        QTest::newRow("one decimal") << 5.2f << "5.2";
        QTest::newRow("rounded to two") << 4.678f << "4.68";
        QTest::newRow("no grouping") << 1234.5f << "1234.5";
        // Negative zero carries a sign bit, which a plain float-to-text conversion would show as
        // -0.
        QTest::newRow("negative zero") << -0.0f << "0";
        // 0.125 and 0.375 are exact in binary, so they are true ties at two decimals and go to the
        // even last digit: 0.12 rather than 0.13, and 0.38 rather than 0.37.
        QTest::newRow("tie to even, down") << 0.125f << "0.12";
        QTest::newRow("tie to even, up") << 0.375f << "0.38";
        // 2.675 has no exact float; the nearest one is about 2.67499995, so it rounds down to
        // 2.67. The nearest float to 4.675 is about 4.67500019 and rounds up. Rounding must
        // therefore look at the stored value and not at the decimal literal.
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
        // German formatting would write 1.234,5, so a formatter that used the default locale would
        // be caught by both the separator and the decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = AdapterValueFormatter::format(1234.5f);
        // Restored before the comparison because QCOMPARE returns from the slot on failure; a
        // later restore would then be skipped and leave German in force for the slots that follow.
        QLocale::setDefault(previous);
        QCOMPARE(text, QStringLiteral("1234.5"));
    }

    void emphasis_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("bold span") << "is **normal** and"
                                   << "is <b>normal</b> and";
        // Order matters: the input is escaped and only then are the marker pairs turned into tags.
        // Done the other way round, the generated b tags would be escaped too and show as text;
        // without escaping, the typed b inside the markers would act as a tag.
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
        // The result is searched rather than compared whole, since it also carries the style
        // around the converted text. The full string is printed when the search fails.
        const QString rich = InlineEmphasis::toRichText(text);
        QVERIFY2(rich.contains(html), qPrintable(rich));
        // Spaces only survive in rich text that keeps white space.
        QVERIFY(rich.contains(QLatin1String("white-space: pre-wrap")));
    }

    // What each card's popover says, text by text and then its summary, compared whole.
    void popoverTexts_data() {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("expected");
        const QString maxCapacityText = QStringLiteral(
            "As lithium-ion batteries chemically age, the amount of charge they can hold "
            "diminishes, resulting in shorter amounts of time before a device needs to be "
            "recharged.\n\nThis can be referred to as the battery’s **maximum capacity** — the "
            "measure of battery capacity relative to when it was new.");
        const QString cyclesText1 = QStringLiteral(
            "When you use your laptop, its battery goes through **charge cycles**. A charge cycle "
            "happens when you use all of the battery’s power—but that doesn’t necessarily mean in "
            "a single charge.\n\nFor example, you could use half of your laptop's charge in one "
            "day, and then recharge it fully. If you did the same thing the next day, it would "
            "count as one charge cycle, not two. In this example, it might take several days to "
            "complete a cycle.");
        const QString cyclesText2 = QStringLiteral(
            "Your battery has a limited amount of 1000 charge cycles before their performance is "
            "expected to diminish. This value is known as **design cycles**.\n\nOnce the cycle "
            "count 1000 is reached, a replacement battery is recommended to maintain "
            "performance.\n\nYou can use your battery after it reaches 1000 cycle count, but you "
            "might notice a reduction in your battery life.");
        const QString healthText = QStringLiteral(
            "You may see any of the following conditions:\n\n**Normal**: The battery is "
            "functioning normally.\n\n**Service recommended**: The battery is performing normally, "
            "but its ability to hold a charge is less than when it was new. You may want to "
            "consider replacing the battery.");
        const QString lifespanText = QStringLiteral(
            "All rechargeable batteries are consumables and have a limited lifespan. Knowing how "
            "many charge cycles your battery has and how many are left can help you determine when "
            "a battery replacement is required.\n\nYour battery is designed to retain up to 80% of "
            "its original charge capacity and up to 1000 charge cycles.\n\nYou may see any of the "
            "following conditions:\n\n**Good**: Your battery maximum capacity is equal or above "
            "80%.\n        \n**Reduced**: Your battery maximum capacity is below 80%.");
        // The capacity goes into the summary twice. The emphasis markers are still present because
        // the plain texts are read, not rich text made from them.
        QTest::newRow("max capacity 87")
            << shown(new MaxCapacityView(87))
            << QStringList{
                   maxCapacityText,
                   QStringLiteral("Your battery has a **87% maximum capacity**, meaning that it "
                                  "can retain 87% of charge compared to when it was new.")};
        QTest::newRow("312 of 1000 cycles")
            << shown(new CyclesView(312, 1000))
            << QStringList{cyclesText1, cyclesText2,
                           QStringLiteral("Your battery has gone through **312 charge cycles**, of "
                                          "a total amount of **1000 design cycles**.")};
        // Once the count passes the design value, the summary changes from "of a total amount of"
        // to "exceeding"; the two explanatory texts stay the same.
        QTest::newRow("1200 of 1000 cycles")
            << shown(new CyclesView(1200, 1000))
            << QStringList{cyclesText1, cyclesText2,
                           QStringLiteral("Your battery has gone through **1200 charge cycles**, "
                                          "exceeding the **1000 design cycles**.")};
        QTest::newRow("health normal")
            << shown(new HealthStatusView(BatteryHealth::normal))
            << QStringList{
                   healthText,
                   QStringLiteral("Your battery health is **normal** and it's working correctly.")};
        QTest::newRow("health service")
            << shown(new HealthStatusView(BatteryHealth::service))
            << QStringList{
                   healthText,
                   QStringLiteral("**Service is recommended** for your battery. Contact Apple Inc. "
                                  "or an Apple Inc. Authorized Service Provider.")};
        // The arguments are lifespan, cycle count, design cycles and maximum capacity. Of the
        // numbers, 90 and 1000 appear in the summary, while the count of 400 is not printed.
        QTest::newRow("lifespan good")
            << shown(new LifespanView(BatteryLifespan::good, 400, 1000, 90))
            << QStringList{lifespanText,
                           QStringLiteral(
                               "As your maximum capacity is still 90% and you have done less than "
                               "1000 charge cycles, the lifespan of your battery is **good**.")};
        QTest::newRow("lifespan worn")
            << shown(new LifespanView(BatteryLifespan::reducedMaxCap, 400, 1000, 75))
            << QStringList{lifespanText,
                           QStringLiteral(
                               "As you have done less than 1000 charge cycles but your maximum "
                               "capacity is 75% (less than 80%), the lifespan of your battery is "
                               "**reduced**. You may want to consider replacing the battery.")};
        QTest::newRow("lifespan many cycles")
            << shown(new LifespanView(BatteryLifespan::reducedCycles, 1100, 1000, 85))
            << QStringList{
                   lifespanText,
                   QStringLiteral(
                       "As your maximum capacity is still 85% and you have done more than 1000 "
                       "charge cycles, the lifespan of your battery is still **good**.")};
        QTest::newRow("lifespan worn, many cycles")
            << shown(new LifespanView(BatteryLifespan::reducedMaxCapAndCycles, 1100, 1000, 75))
            << QStringList{
                   lifespanText,
                   QStringLiteral("As your maximum capacity is 75% (less than 80%) and you have "
                                  "done more than 1000 charge cycles, the lifespan of your battery "
                                  "is reduced. You may want to consider replacing the battery.")};
        QTest::newRow("time available")
            << shown(new TimeToView(BatteryChargingStatus::charged, {10, 0}))
            << QStringList{QStringLiteral("Time you can use your laptop approximately if the power "
                                          "adapter is unplugged.")};
    }
    void popoverTexts() {
        QFETCH(QStringList, shown);
        QFETCH(QStringList, expected);
        QCOMPARE(shown, expected);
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
        // The counts are wrapped in qint64 because a streamed value must have exactly the column's
        // type; a bare 312 is an int and would be rejected at run time.
        QTest::newRow("below") << qint64(312) << qint64(1000)
                               << "Your battery has gone through **312 charge cycles**, of a total "
                                  "amount of **1000 design cycles**.";
        // The boundary belongs to the lower wording: 1000 of 1000 is not yet exceeding, so the
        // condition behind it has to be strictly greater than.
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
        // A percent sign left over would mean that a numbered placeholder was never filled, since
        // this text has no percent sign of its own.
        QVERIFY(!text.contains(QLatin1Char('%')));
        QVERIFY(LifespanView::text(1000).contains(
            QLatin1String("80% of its original charge capacity and up to 1000 charge cycles.")));
        QVERIFY(LifespanView::text(1000).contains(QLatin1String("80%.\n        \n**Reduced**")));
    }

    // Only lifespan and capacity vary; the design count is fixed at 1000 in the slot. No cycle
    // count is passed at all, so whether the text says less or more than 1000 has to follow from
    // the lifespan value. The last row shows this: 75% also occurs with the other wording.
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
        // The slot asks for a fit into a width of 100, with two lines as the limit. Text that
        // wraps into two lines keeps its full scale; it shrinks when two lines are not enough or
        // when a single word is too wide.
        QTest::newRow("short") << "Charging" << 1 << false;
        QTest::newRow("wraps to two lines") << "Service recommended" << 2 << false;
        QTest::newRow("three lines' worth shrinks")
            << "Shenzhen Very Long Manufacturer Name Electronics Company Limited" << 2 << true;
        // There is no place to break inside the word, so it stays on one line and only a smaller
        // scale can make it fit.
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
        // A run of 400 wide letters without a break is so long that the scale is expected to stop
        // at the floor instead of going on toward zero.
        GenericTextView view(QString(400, QLatin1Char('W')), std::nullopt);
        QCOMPARE(view.fit(100).scale, GenericTextView::MINIMUM_SCALE);
    }
};

// Generates main with an application object and runs the slots in declaration order. The moc
// include below is needed because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestDashboardTexts)
#include "tst_dashboardtexts.moc"
