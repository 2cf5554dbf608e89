/*
 * Checks dashboard cards by turning each one into a line of words and comparing that line with the
 * expected one. The table tests build a card per row, describe it and delete it at once, so the
 * rows hold plain strings and share one comparison. The other tests keep cards or whole sections
 * alive: they read popover contents and text runs directly, or change the battery data and stored
 * adapter details under a section and look at which cards were replaced and what they now say.
 * Sections are addressed by card position, so these tests depend on the order of the cards.
 */
#include "AdapterDataView.h"
#include "AdapterManufacturerView.h"
#include "AdapterNameView.h"
#include "AdapterWattsView.h"
#include "BatteryData.h"
#include "BatteryTestTypes.h"
#include "CapturingLogSink.h"
#include "ChargeNowView.h"
#include "CurrentlyView.h"
#include "CyclesView.h"
#include "DashboardTestSupport.h"
#include "HealthStatusView.h"
#include "HealthView.h"
#include "LifespanView.h"
#include "MaxCapacityView.h"
#include "MoreInfoSummaryView.h"
#include "MoreInfoView.h"
#include "PowerAdapterView.h"
#include "PowerSourceView.h"
#include "StatusView.h"
#include "StoredData.h"
#include "TestPreferences.h"
#include "TimeToView.h"

#include <QPointer>
#include <QTest>
#include <memory>

using namespace DashboardTestSupport;

// What each card shows for its inputs: title, image, text and whether it has more info, in
// words (see describe()), and how the sections follow the model.
class TestDashboardCards : public QObject {
    Q_OBJECT

    static QString described(CardView* card) {
        // Takes ownership, so the card is deleted on return, after its description has been made.
        const std::unique_ptr<CardView> owned(card);
        return describe(card);
    }

    // Works on the current row of whichever test calls it, so each table has to name its columns
    // "card" and "expected". A failed comparison returns from this helper only, which is why the
    // callers do nothing after it.
    static void compareCard() {
        QFETCH(QString, card);
        QFETCH(QString, expected);
        QCOMPARE(card, expected);
    }

private Q_SLOTS:
    // Cards of the status section. A missing or unknown input gives a card whose image and text
    // are both "unknown" and which has no more info.
    void status_data() {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("expected");
        using S = BatteryChargingStatus;
        // Two hours and seven minutes, shared by the rows below so that only the status makes the
        // difference between them.
        const BatteryTime time{2, 7};
        QTest::newRow("charge") << described(new ChargeNowView(57))
                                << "Charge now | gauge 57 | 57%@cardTextColor";
        QTest::newRow("charge absent")
            << described(new ChargeNowView(std::nullopt)) << "Charge now | unknown | unknown";
        // While the battery drains or fills, the title names the direction and there is no more
        // info.
        QTest::newRow("discharging") << described(new TimeToView(S::discharging, time))
                                     << "Time to empty | clock@yellowIcon:20 | 2h7m@cardTextColor";
        QTest::newRow("charging") << described(new TimeToView(S::charging, {1, 5}))
                                  << "Time to full | clock@yellowIcon:20 | 1h5m@cardTextColor";
        // Charged and finishing share one wording: the time is then what the battery would last,
        // which the popover explains.
        QTest::newRow("charged")
            << described(new TimeToView(S::charged, time))
            << "Time available | clock@yellowIcon:20 | 2h7m@cardTextColor | more";
        QTest::newRow("finishing")
            << described(new TimeToView(S::finishingCharge, time))
            << "Time available | clock@yellowIcon:20 | 2h7m@cardTextColor | more";
        // Half a time is not shown: without the minutes or without the hours the card falls back
        // to the plain title "Time", even though the status is known.
        QTest::newRow("minutes absent") << described(new TimeToView(S::charged, {2, std::nullopt}))
                                        << "Time | unknown | unknown";
        QTest::newRow("hours absent")
            << described(new TimeToView(S::discharging, {std::nullopt, 7}))
            << "Time | unknown | unknown";
        // The same fallback with a complete time, because the status decides which title would
        // apply.
        QTest::newRow("status unknown")
            << described(new TimeToView(S::unknown, time)) << "Time | unknown | unknown";
        QTest::newRow("on battery") << described(new PowerSourceView(PowerSource::battery))
                                    << "Power source | battery black horzBatt2Border.100 "
                                       "100@blueIcon/blueIcon x1.2 | Battery@cardTextColor";
        QTest::newRow("on adapter")
            << described(new PowerSourceView(PowerSource::external))
            << "Power source | bolt.fill@blueIcon:18 | AC Power@cardTextColor";
        QTest::newRow("source unknown") << described(new PowerSourceView(PowerSource::unknown))
                                        << "Power source | unknown | unknown";
        QTest::newRow("is charging")
            << described(new CurrentlyView(S::charging))
            << "Battery is | arrow.up@greenIcon:18 | Charging@cardTextColor";
        QTest::newRow("is discharging")
            << described(new CurrentlyView(S::discharging))
            << "Battery is | arrow.down@redIcon:18 | Discharging@cardTextColor";
        QTest::newRow("is charged")
            << described(new CurrentlyView(S::charged))
            << "Battery is | arrow.up.to.line@greenIcon:18 | Charged@cardTextColor";
        // A limit changes the wording only for a charged battery; the symbol stays that of
        // "Charged".
        QTest::newRow("held at its charge limit") << described(new CurrentlyView(S::charged, 80))
                                                  << "Battery is | arrow.up.to.line@greenIcon:18 | "
                                                     "Not charging (limit 80 %)@cardTextColor";
        // The same limit of 80 leaves no trace while the battery is still charging.
        QTest::newRow("charging under a limit")
            << described(new CurrentlyView(S::charging, 80))
            << "Battery is | arrow.up@greenIcon:18 | Charging@cardTextColor";
        QTest::newRow("is finishing")
            << described(new CurrentlyView(S::finishingCharge))
            << "Battery is | arrow.up.to.line@greenIcon:18 | Finishing charge@cardTextColor";
        QTest::newRow("is unknown")
            << described(new CurrentlyView(S::unknown)) << "Battery is | unknown | unknown";
    }
    void status() { compareCard(); }

    // Cards of the health section, where several need more than one value before they show
    // anything.
    void health_data() {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("expected");
        using L = BatteryLifespan;
        // Shared by the "service" and "worn" rows, which show the same red symbol.
        const QString badge = QStringLiteral("checkmark.circle.trianglebadge.exclamationmark");
        QTest::newRow("capacity") << described(new MaxCapacityView(87))
                                  << "Max capacity | gauge 87 | 87%@cardTextColor | more";
        QTest::newRow("capacity absent")
            << described(new MaxCapacityView(std::nullopt)) << "Max capacity | unknown | unknown";
        QTest::newRow("cycles")
            << described(new CyclesView(312, 1000))
            << "Charge cycles | arrow.clockwise@yellowIcon:21 | 312/1000@cardTextColor | more";
        // Without a design count both the "/1000" part and the more info go, but the card stays a
        // known one.
        QTest::newRow("design cycles absent: the count alone")
            << described(new CyclesView(312, std::nullopt))
            << "Charge cycles | arrow.clockwise@yellowIcon:21 | 312@cardTextColor";
        // The reverse does not hold: a design count without the cycle count shows nothing.
        QTest::newRow("cycles absent")
            << described(new CyclesView(std::nullopt, 1000)) << "Charge cycles | unknown | unknown";
        QTest::newRow("both counts absent") << described(new CyclesView(std::nullopt, std::nullopt))
                                            << "Charge cycles | unknown | unknown";
        QTest::newRow("normal")
            << described(new HealthStatusView(BatteryHealth::normal))
            << "Health | checkmark.circle@greenIcon:18 | Normal@cardTextColor | more";
        QTest::newRow("service") << described(new HealthStatusView(BatteryHealth::service))
                                 << "Health | " + badge +
                                        "@redIcon:17 | Service recommended@cardTextColor | more";
        QTest::newRow("health unknown") << described(new HealthStatusView(BatteryHealth::unknown))
                                        << "Health | unknown | unknown";
        QTest::newRow("good")
            << described(new LifespanView(L::good, 400, 1000, 90))
            << "Lifespan | checkmark.circle@greenIcon:18 | Good@cardTextColor | more";
        // 1100 cycles exceed the design count of 1000, yet the card reads exactly as in the row
        // above; cycles alone do not turn it to "Reduced".
        QTest::newRow("many cycles is still good")
            << described(new LifespanView(L::reducedCycles, 1100, 1000, 85))
            << "Lifespan | checkmark.circle@greenIcon:18 | Good@cardTextColor | more";
        // Here the cycles are well within the design count, so the reduced capacity is enough for
        // the warning.
        QTest::newRow("worn") << described(new LifespanView(L::reducedMaxCap, 400, 1000, 75))
                              << "Lifespan | " + badge +
                                     "@redIcon:17 | Reduced@cardTextColor | more";
        QTest::newRow("worn, many cycles")
            << described(new LifespanView(L::reducedMaxCapAndCycles, 1100, 1000, 75))
            << "Lifespan | " + badge + "@redIcon:17 | Reduced@cardTextColor | more";
        // The lifespan passed in says good, but a missing capacity overrides it and the card shows
        // unknown.
        QTest::newRow("capacity missing")
            << described(new LifespanView(L::good, 400, 1000, std::nullopt))
            << "Lifespan | unknown | unknown";
        QTest::newRow("design cycles absent")
            << described(new LifespanView(L::unknown, 312, std::nullopt, 90))
            << "Lifespan | unknown | unknown";
        // All three numbers are present here, so it is the unknown lifespan itself that blanks the
        // card.
        QTest::newRow("lifespan unknown") << described(new LifespanView(L::unknown, 400, 1000, 90))
                                          << "Lifespan | unknown | unknown";
    }
    void health() { compareCard(); }

    // Cards of the adapter section. Two things vary independently: the value, which may be absent,
    // zero or empty, or real, and the power source, which sets the colours and decides how an
    // absent value is worded.
    void adapter_data() {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("expected");
        const PowerSource on = PowerSource::external;
        const PowerSource off = PowerSource::battery;
        const PowerSource unknown = PowerSource::unknown;
        // The manufacturer's symbol is drawn in the card's text colour: white would vanish on a
        // light card.
        const QString apple = QStringLiteral("apple.logo@cardTextColor:20");
        // For makers whose name does not contain "apple", and for an empty name.
        const QString person = QStringLiteral("person.text.rectangle@cardTextColor:16");
        // The same symbol in the colour used when no adapter is connected.
        const QString greyPerson = QStringLiteral("person.text.rectangle@unknownColor:16");
        // An absent value on a connected adapter means that the details are still to come, so the
        // text is grey while the symbol already has its colour.
        QTest::newRow("connected, nothing stored yet")
            << described(new AdapterWattsView(std::nullopt, on))
            << "Power | bolt.circle@yellowIcon:19 | Getting info...@unknownColor";
        // Zero is a stored answer, unlike an absent value: the adapter did not report its power,
        // so there is nothing to wait for.
        QTest::newRow("connected, not reported")
            << described(new AdapterWattsView(0, on))
            << "Power | bolt.circle@yellowIcon:19 | Not available@cardTextColor";
        QTest::newRow("connected, stored")
            << described(new AdapterWattsView(96, on))
            << "Power | bolt.circle@yellowIcon:19 | 96watts@cardTextColor";
        // Absent again, but with no adapter there is nothing on its way, so the wording differs
        // from the connected case.
        QTest::newRow("on battery, never seen")
            << described(new AdapterWattsView(std::nullopt, off))
            << "Power | bolt.circle@unknownColor:19 | Not connected@unknownColor";
        // A stored zero keeps its wording on battery; only the colours turn grey.
        QTest::newRow("on battery, not reported")
            << described(new AdapterWattsView(0, off))
            << "Power | bolt.circle@unknownColor:19 | Not available@unknownColor";
        QTest::newRow("unplugged keeps the value")
            << described(new AdapterWattsView(96, off))
            << "Power | bolt.circle@unknownColor:19 | 96watts@unknownColor";
        // Even a stored 96 is not shown when the power source is unknown.
        QTest::newRow("source unknown")
            << described(new AdapterWattsView(96, unknown)) << "Power | unknown | unknown";
        // The three rows from here show that the match ignores case and position: "Apple Inc.",
        // "APPLE" and "made by apple" all get the logo, and the name is shown as it was given.
        QTest::newRow("Apple") << described(
                                      new AdapterManufacturerView(QStringLiteral("Apple Inc."), on))
                               << "Manufacturer | " + apple + " | Apple Inc.@cardTextColor";
        QTest::newRow("APPLE in capitals")
            << described(new AdapterManufacturerView(QStringLiteral("APPLE"), on))
            << "Manufacturer | " + apple + " | APPLE@cardTextColor";
        QTest::newRow("apple in lower case")
            << described(new AdapterManufacturerView(QStringLiteral("made by apple"), on))
            << "Manufacturer | " + apple + " | made by apple@cardTextColor";
        QTest::newRow("another maker")
            << described(new AdapterManufacturerView(QStringLiteral("Lenovo"), on))
            << "Manufacturer | " + person + " | Lenovo@cardTextColor";
        // A name that is present but empty counts as not reported, as a zero does for the power;
        // only an absent name gets the "Getting info..." or "Not connected" wording.
        QTest::newRow("empty name")
            << described(new AdapterManufacturerView(QString(), on))
            << "Manufacturer | " + person + " | Not available@cardTextColor";
        QTest::newRow("absent name, unplugged")
            << described(new AdapterManufacturerView(std::nullopt, off))
            << "Manufacturer | " + greyPerson + " | Not connected@unknownColor";
        QTest::newRow("description")
            << described(new AdapterNameView(QStringLiteral("96W USB-C Power Adapter"), on))
            << "Description | text.bubble@greenIcon:18 | 96W USB-C Power Adapter@cardTextColor";
        // The current is rounded to two decimals, 4.678 to 4.68, while 20.5 is not padded to
        // 20.50.
        QTest::newRow("volts and amps")
            << described(new AdapterDataView(20.5f, 4.678f, on))
            << "Volts & amps | waveform@blueIcon:18 | 20.5volts 4.68amps@cardTextColor";
        // The card needs both values: with the current missing, the 20 volts are held back and the
        // text is the same as if nothing were stored.
        QTest::newRow("voltage without current, connected")
            << described(new AdapterDataView(20.0f, std::nullopt, on))
            << "Volts & amps | waveform@blueIcon:18 | Getting info...@unknownColor";
        QTest::newRow("voltage without current, on battery")
            << described(new AdapterDataView(20.0f, std::nullopt, off))
            << "Volts & amps | waveform@unknownColor:18 | Not connected@unknownColor";
        // Negative zero compares equal to zero, so it must take the "not reported" path and not be
        // printed as "-0". The valid voltage does not save the card.
        QTest::newRow("negative zero current is not reported")
            << described(new AdapterDataView(20.0f, -0.0f, on))
            << "Volts & amps | waveform@blueIcon:18 | Not available@cardTextColor";
    }
    void adapter() { compareCard(); }

    // The popover's content is read from cards that stay alive in this scope, since the views are
    // reached through them.
    void popoverContents() {
        const std::unique_ptr<CardView> service(new HealthStatusView(BatteryHealth::service));
        // The cast gives null if the content is of another class, and the check stops the test
        // before the pointer is used.
        auto* view = qobject_cast<MoreInfoView*>(service->moreInfoView());
        QVERIFY(view != nullptr);
        QCOMPARE(view->width(), 300);
        QVERIFY(view->summary()->summary().startsWith(QLatin1String("**Service is recommended**")));
        QCOMPARE(view->summary()->imageName(), QStringLiteral("exclamationmark.triangle"));
        QCOMPARE(view->summary()->imageColor().name(), QStringLiteral("redIcon"));

        // The charged status matters here: while charging or discharging the time card has no more
        // info to cast.
        const std::unique_ptr<CardView> time(
            new TimeToView(BatteryChargingStatus::charged, {10, 0}));
        view = qobject_cast<MoreInfoView*>(time->moreInfoView());
        QCOMPARE(view->width(), 200);
        // This popover consists of its text alone, so there is no summary box to ask for an image.
        QCOMPARE(view->summary(), nullptr);
        QCOMPARE(view->texts(),
                 QStringList{QStringLiteral("Time you can use your laptop approximately if the "
                                            "power adapter is unplugged.")});

        // More cycles than the design count, 1200 against 1000.
        const std::unique_ptr<CardView> cycles(new CyclesView(1200, 1000));
        view = qobject_cast<MoreInfoView*>(cycles->moreInfoView());
        QCOMPARE(view->width(), 400);
        QCOMPARE(view->texts().size(), 2);
        QCOMPARE(view->summary()->imageName(), QStringLiteral("arrow.clockwise"));
    }

    void watermarkIsAsTallAsTheBox() {
        const std::unique_ptr<CardView> card(new MaxCapacityView(87));
        auto* summary = qobject_cast<MoreInfoView*>(card->moreInfoView())->summary();
        const QRectF box = summary->boxRect();
        const QRectF mark = summary->watermarkRect();
        // Rules out a box that was never laid out, for which the equal heights below would hold
        // trivially at zero.
        QVERIFY(box.height() > 40);
        QCOMPARE(mark.height(), box.height());
        // It peeks in from the right and runs past the bottom, where the box cuts it.
        QVERIFY(mark.right() > box.right());
        QVERIFY(mark.bottom() > box.bottom());
        // The offset scales with the box: at a height of 50 the mark begins 45 to the left of the
        // box's right edge.
        QCOMPARE(mark.left(), box.right() - 0.9 * box.height());
    }

    // Cards that an update does not touch must remain the same objects. The section's order is
    // charge, time, power source, currently.
    void onlyTheChangedCardIsRebuilt() {
        BatteryData data;
        StatusView section(data);
        const QList<CardView*> before = section.cards();
        // A guarded pointer proves the deletion. Comparing addresses would not, because a new card
        // may be allocated where the old one was.
        const QPointer<CardView> charge = before[0];
        data.setCharge(40);
        QList<CardView*> after = section.cards();
        // No event loop runs in between, so the old card has to be gone as soon as the setter
        // returns.
        QVERIFY(charge.isNull());
        // The first entry of the old list now dangles, so only the entries after it are compared.
        QCOMPARE(after.mid(1), before.mid(1));
        QCOMPARE(describe(after[0]), QStringLiteral("Charge now | gauge 40 | 40%@cardTextColor"));

        // The time notifies on every write; an equal value rebuilds nothing.
        data.setTimeRemaining({});
        QCOMPARE(section.cards(), after);
        const QPointer<CardView> currently = after[3];
        data.setChargingStatus(BatteryChargingStatus::discharging);
        const QList<CardView*> status = section.cards();
        // Charge and power source do not depend on the charging status. The time card does, so its
        // position is left out of the comparison.
        QCOMPARE(status[0], after[0]);
        QCOMPARE(status[2], after[2]);
        QVERIFY(currently.isNull());
    }

    // A count without a design count, as the kernel reports it, is the large number of the
    // cycles text alone.
    void cycleCountAlone() {
        const std::unique_ptr<CardView> alone(new CyclesView(312, std::nullopt));
        const std::unique_ptr<CardView> both(new CyclesView(312, 1000));
        const auto* aloneText = qobject_cast<const BaselineTextView*>(alone->textView());
        const auto* bothText = qobject_cast<const BaselineTextView*>(both->textView());
        // Either cast gives null if the text view is of another class.
        QVERIFY(aloneText && bothText);
        // The sizes are checked before the first row and the first run are indexed.
        QCOMPARE(aloneText->rows().size(), 1);
        const QList<BaselineTextView::Run>& runs = aloneText->rows()[0].runs;
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].text, QStringLiteral("312"));
        QCOMPARE(runs[0].font.pixelSize(), 14);
        QCOMPARE(runs[0].font.weight(), QFont::Bold);
        QCOMPARE(runs[0].trailingPadding, 1.0);
        QCOMPARE(bothText->rows()[0].runs.size(), 3);
        // The lone number sits on the same baseline as the full text, so the card does not shift
        // once a design count arrives.
        QCOMPARE(aloneText->baselines(), bothText->baselines());
    }

    // Feeds the values in one after the other and follows the cycles card at position 1 and the
    // lifespan card at position 3.
    void healthSectionFollowsTheRefresh() {
        BatteryData data;
        HealthView section(data);
        data.setChargeCycles(312);
        QCOMPARE(
            describe(section.cards()[1]),
            QStringLiteral("Charge cycles | arrow.clockwise@yellowIcon:21 | 312@cardTextColor"));
        QCOMPARE(describe(section.cards()[3]), QStringLiteral("Lifespan | unknown | unknown"));
        data.setChargeCycles(std::nullopt);
        data.setMaxCapacity(75);
        data.setDesignCycles(1000);
        // Capacity and design count are there now, but the cycle count was taken away again, so
        // the lifespan is still unknown.
        QCOMPARE(describe(section.cards()[3]), QStringLiteral("Lifespan | unknown | unknown"));
        // The last of the three values: with 75 % capacity and 1100 of 1000 cycles the lifespan
        // becomes known.
        data.setChargeCycles(1100);
        // The dot at the end of the prefix matters: it matches the badge with the exclamation mark
        // and not the plain "checkmark.circle@" of a good lifespan.
        QVERIFY(
            describe(section.cards()[3]).startsWith(QLatin1String("Lifespan | checkmark.circle.")));
        // Both counts are known now, so the cycles card has gained its more info.
        QCOMPARE(describe(section.cards()[1]).right(4), QStringLiteral("more"));
    }

    // Follows the adapter section from an unplugged adapter with stored details to a new one with
    // none. The watts card is at position 1.
    void adapterSectionFollowsTheStore() {
        TestPreferences preferences;
        CapturingLogSink log;
        StoredData stored(preferences.suite(), log.logger());
        BatteryData data;
        data.setPowerSource(PowerSource::battery);
        // Stored before the section exists, so its first cards are built from values that are
        // already there.
        stored.setAdapterWattsStored(96);
        PowerAdapterView section(data, stored);
        QCOMPARE(describeText(section.cards()[1]->textView()),
                 QStringLiteral("96watts@unknownColor"));

        // A new adapter: the power source changes first, then the old details are deleted
        // without notice and sampling assigns the current, which always notifies.
        data.setPowerSource(PowerSource::external);
        // Until the old details are deleted the previous 96 watts show in the connected colour.
        QCOMPARE(describeText(section.cards()[1]->textView()),
                 QStringLiteral("96watts@cardTextColor"));
        // Has to come before the assignment below, whose notice makes the section read the store
        // again and find it empty.
        stored.deleteAll();
        stored.setAdapterCurrentStored(std::nullopt);
        // Each card says the same now, because the adapter is connected and nothing is stored.
        // Only the texts are compared, since the symbols differ from card to card.
        for (CardView* card : section.cards()) {
            QCOMPARE(describeText(card->textView()),
                     QStringLiteral("Getting info...@unknownColor"));
        }
    }
};

// Creates the application object before any test or data function runs, which the cards need
// because they are widgets.
QTEST_MAIN(TestDashboardCards)
#include "tst_dashboardcards.moc"
