/*
 * Checks the General settings page from the outside: the tests click, press keys and move the
 * mouse, then compare what the widgets show with what the fakes and the scratch preferences
 * received. Each test makes its own fixture. A page takes in the state it finds when it is built,
 * so a test either prepares that state and builds again, or selects another settings item and
 * comes back. Changes made while the page is shown have to reach it through signals, and several
 * tests separate these two paths. WithHistory adds a real history record in a temporary directory,
 * for the tests that turn history off or clear it.
 */
#include "BatteryTileButton.h"
#include "KeepHistoryView.h"
#include "LauchAtLoginView.h"
#include "MakeBackgroundRectangle.h"
#include "NamedColors.h"
#include "OpenSystemSettingsView.h"
#include "PreferenceKeys.h"
#include "SectionTitleView.h"
#include "SegmentButton.h"
#include "SettingsContentView.h"
#include "SettingsGeneralView.h"
#include "SettingsTestSupport.h"
#include "ThemePicker.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace SettingsTestSupport;

// The General page: its three cards, launch at login over a fake registration, the theme picker
// over a scratch preference file, and the battery tile over a fake launcher.
class TestSettingsGeneral : public QObject {
    Q_OBJECT

    struct General : Fixture {
        // The item is selected before build(), so the first page made is already the General one
        // and page() has something to return.
        General() {
            status.setSettingsItemSelected(SettingsMenuButton::general);
            build();
        }
        // Looked up anew on each call because selecting another settings item replaces the page.
        // The cast gives null while a different page is shown, and the helpers below dereference
        // the result unchecked, so use them only while General is selected. Widget pointers taken
        // from a page must not be kept across a change of item.
        SettingsGeneralView* page() const {
            return qobject_cast<SettingsGeneralView*>(view->content()->page());
        }
        QCheckBox* toggle() const { return page()->launchAtLogin()->toggle(); }
        ThemePicker* picker() const { return page()->themePicker(); }
        BatteryTileButton* tile() const { return page()->openSystemSettings()->tile(); }
        // Empty when the key was never written, which the theme tests tell apart from a stored
        // "System" although both show the same segment.
        std::optional<QString> stored() {
            return preferences.suite().read(PreferenceKeys::appColor);
        }
    };

    // The colour of the title's text, where its first letter is drawn.
    static QColor pixelOf(SectionTitleView& title) {
        // Rendering with DrawChildren alone leaves out the widget's background, so on the
        // transparent image the fully opaque pixels come from the text. Antialiased glyph edges
        // have an alpha below 255 and would give a blended colour, hence the exact test for 255.
        // The scan goes row by row from the top.
        QImage image(title.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        title.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) == 255) {
                    return QColor(image.pixel(x, y));
                }
            }
        }
        // An invalid colour, returned when nothing opaque was drawn, equals no named colour, so
        // the comparison fails instead of passing by accident.
        return {};
    }

    // Direct children only: a title nested deeper in the card is not counted, and layout() relies
    // on finding exactly one.
    static QList<SectionTitleView*> titles(QWidget* card) {
        return card->findChildren<SectionTitleView*>(Qt::FindDirectChildrenOnly);
    }

    // The General page over a record of its own, with a minute of samples in it.
    struct WithHistory : General {
        // Declared before the record, so it is destroyed after it: the directory is removed only
        // once the record that has its file there is gone.
        QTemporaryDir dir;
        // The record's clock returns this fixed time, so the tests know when the sample was taken
        // and can ask for a range around it.
        QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
        std::unique_ptr<BatteryHistory> record;
        WithHistory() {
            record = std::make_unique<BatteryHistory>(
                dir.filePath(QStringLiteral("history.sqlite")),
                [] {
                    // The same reading at 50 % on each call; the tests count samples and do not
                    // look at their values.
                    HistoryReading reading;
                    reading.sample.charge = 50;
                    return std::optional(reading);
                },
                preferences.suite(), log.logger(), [this] { return now; });
            // One tick gives the one sample that clearingTheHistoryAsksFirst counts. Both calls
            // come before the page is built, so the tests start with something to delete.
            record->tick();
            record->flush();
            // General's constructor has already built a page without a record, whose history
            // controls are disabled. Only a second build() after this assignment gives a page that
            // works on the record.
            history = record.get();
            build();
        }
        KeepHistoryView* card() const { return page()->keepHistory(); }
        // The question's button of that text, once it is asked.
        QAbstractButton* answer(const QString& text) const {
            // Null both before the question exists and while it is hidden, so callers can poll
            // with QTRY_VERIFY until it is asked. The text has to match the button's exactly.
            QMessageBox* box = card()->question();
            if (box == nullptr || !box->isVisible()) {
                return nullptr;
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == text) {
                    return button;
                }
            }
            return nullptr;
        }
        bool fileKept() const { return QFileInfo::exists(record->filePath()); }
    };

private Q_SLOTS:
    // Clicking the toggle off is only a request: the box stays checked until "Turn Off" is
    // pressed, and then the stored choice, the Clear button and the file on disk all change
    // together. Turning it on again destroys nothing and needs no answer.
    void historyGoesOffOnlyOnceConfirmed() {
        WithHistory f;
        QVERIFY(f.open());
        QCheckBox* keep = f.card()->toggle();
        QCOMPARE(keep->text(), QStringLiteral("Keep battery history"));
        QVERIFY(keep->isChecked());
        QVERIFY(keep->accessibleDescription().contains(QLatin1String("on this computer only")));
        keep->click();
        // Asked first; until then it is on and nothing is deleted.
        QTRY_VERIFY(f.answer(QStringLiteral("Cancel")) != nullptr);
        QCOMPARE(f.card()->question()->text(), QStringLiteral("Turn off battery history?"));
        QVERIFY(keep->isChecked());
        f.answer(QStringLiteral("Cancel"))->click();
        QVERIFY(keep->isChecked());
        QVERIFY(f.fileKept());
        // Cancelling must not write the default either: the key stays absent, not stored as true.
        QCOMPARE(f.preferences.suite().contains(QStringLiteral("keepBatteryHistory")), false);
        // Enter is Cancel, not the deletion.
        keep->click();
        QTRY_VERIFY(f.answer(QStringLiteral("Turn Off")) != nullptr);
        QCOMPARE(f.card()->question()->defaultButton(), f.answer(QStringLiteral("Cancel")));
        f.answer(QStringLiteral("Turn Off"))->click();
        QVERIFY(!keep->isChecked());
        QVERIFY(!f.card()->clearButton()->isEnabled());
        QCOMPARE(f.preferences.suite().read(PreferenceKeys::keepBatteryHistory), false);
        QVERIFY(!f.fileKept());
        // On again at once, without a question.
        keep->click();
        QVERIFY(keep->isChecked());
        QCOMPARE(f.preferences.suite().read(PreferenceKeys::keepBatteryHistory), true);
        // Either state counts as not asked: no box at all, or one left over from before that is
        // hidden.
        QVERIFY(f.card()->question() == nullptr || !f.card()->question()->isVisible());
    }

    void clearingTheHistoryAsksFirst() {
        WithHistory f;
        QVERIFY(f.open());
        QAbstractButton* clear = f.card()->clearButton();
        QCOMPARE(clear->text(), QStringLiteral("Clear History…"));
        // The range ends one second after the sample's time, so the sample is found whether or not
        // the end itself is included.
        QCOMPARE(f.record->samples(0, f.now.toSecsSinceEpoch() + 1).size(), 1);
        clear->click();
        QTRY_VERIFY(f.answer(QStringLiteral("Clear")) != nullptr);
        QCOMPARE(f.card()->question()->text(), QStringLiteral("Clear the battery history?"));
        // Escape has to act as Cancel: the count after it is still 1.
        QTest::keyClick(f.card()->question(), Qt::Key_Escape);
        // Waits until the first question is gone, so that the answer looked up after the next
        // click belongs to a new one.
        QTRY_VERIFY(f.card()->question() == nullptr);
        QCOMPARE(f.record->samples(0, f.now.toSecsSinceEpoch() + 1).size(), 1);
        clear->click();
        QTRY_VERIFY(f.answer(QStringLiteral("Clear")) != nullptr);
        f.answer(QStringLiteral("Clear"))->click();
        QCOMPARE(f.record->samples(0, f.now.toSecsSinceEpoch() + 1).size(), 0);
        // Still kept from now on.
        QVERIFY(f.card()->toggle()->isChecked());
        QVERIFY(f.record->isEnabled());
    }

    // The plain General fixture sets no history, so the card is still there but both its controls
    // are disabled.
    void noRecordNothingToChange() {
        General f;
        QVERIFY(f.open());
        QVERIFY(!f.page()->keepHistory()->toggle()->isEnabled());
        QVERIFY(!f.page()->keepHistory()->clearButton()->isEnabled());
    }

    void layout() {
        General f;
        QVERIFY(f.open());
        SettingsGeneralView* page = f.page();
        QVERIFY(page);
        QCOMPARE(page->size(), QSize(500, 500));
        QWidget* cards[] = {page->launchAtLogin(), page->themePicker(), page->openSystemSettings(),
                            page->keepHistory()};
        const QStringList expected{"App start", "Color theme", "System Settings",
                                   "Battery history"};
        // The top padding, then a running position: bottom() is the last row inside a card, so the
        // next one starts at bottom() + 1 plus a gap of 20. A card at 20 with a height of 100 has
        // its bottom at 119, and the next is expected at 140.
        int y = 20;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(cards[i]->geometry().left(), 20);
            // The page's 500 less 20 on each side.
            QCOMPARE(cards[i]->width(), 460);
            QCOMPARE(cards[i]->y(), y);
            // Every card at its own height, within the page.
            QCOMPARE(cards[i]->height(), cards[i]->sizeHint().height());
            y = cards[i]->geometry().bottom() + 1 + 20;
            const QList<SectionTitleView*> title = titles(cards[i]);
            QCOMPARE(title.size(), 1);
            QCOMPARE(title[0]->text(), expected[i]);
            QCOMPARE(title[0]->font().pixelSize(), 14);
            QCOMPARE(title[0]->font().weight(), QFont::Bold);
            // 5 points up into the card's 15 points of padding, across its full width.
            QCOMPARE(title[0]->y(), 10);
            QCOMPARE(title[0]->x(), 15);
            // The card's 460 less its padding of 15 on each side.
            QCOMPARE(title[0]->width(), 430);
        }
        QCOMPARE(f.toggle()->text(), "Launch at login");
        QVERIFY(f.picker()->picker()->width() <= 280);
        QCOMPARE(f.picker()->picker()->x(), 15);
        QStringList segments;
        for (const AppColorScheme scheme : allAppColorSchemes) {
            segments << f.picker()->segment(scheme)->text();
        }
        QCOMPARE(segments, (QStringList{"System", "Light", "Dark"}));
        QCOMPARE(f.page()->openSystemSettings()->label()->text(),
                 "Open System Settings battery section");
        QCOMPARE(f.tile()->tileRect().size(), QSizeF(28, 28));
        QVERIFY(f.tile()->x() < f.page()->openSystemSettings()->label()->x());
        // 480 is the page's 500 less the bottom padding of 20; a card added or made higher fails
        // here first.
        QVERIFY(page->keepHistory()->geometry().bottom() < 480);
    }

    // The titles' named colour follows a change of appearance while the page is shown.
    void titlesFollowTheAppearance() {
        // Set explicitly, so the first comparison does not depend on the appearance an earlier
        // test left behind. The same title is then read three times without rebuilding the page,
        // which proves that the colour is looked up again on each change.
        setDarkAppearance(false);
        General f;
        QVERIFY(f.open());
        // value(0) gives null for an empty list, which the next line reports as a failure, where
        // an index would be out of range.
        SectionTitleView* title = titles(f.page()->themePicker()).value(0);
        QVERIFY(title);
        QCOMPARE(pixelOf(*title), *NamedColors::color(u"settingsRectTextTitle", Appearance::light));
        setDarkAppearance(true);
        QCOMPARE(pixelOf(*title), *NamedColors::color(u"settingsRectTextTitle", Appearance::dark));
        setDarkAppearance(false);
        QCOMPARE(pixelOf(*title), *NamedColors::color(u"settingsRectTextTitle", Appearance::light));
    }

    void launchAtLoginShowsTheRegistration_data() {
        QTest::addColumn<bool>("registered");
        QTest::newRow("registered") << true;
        QTest::newRow("not registered") << false;
    }

    void launchAtLoginShowsTheRegistration() {
        QFETCH(bool, registered);
        General f;
        f.launchAtLogin.enabled = registered;
        // The fixture built its page before the registration was set, so the page is left and
        // entered again to make it read the new state.
        f.status.setSettingsItemSelected(SettingsMenuButton::icon);
        f.status.setSettingsItemSelected(SettingsMenuButton::general); // the page is rebuilt
        QCOMPARE(f.toggle()->isChecked(), registered);
        QVERIFY(f.launchAtLogin.requests.isEmpty()); // showing it changes nothing
        // A change made elsewhere shows too.
        f.launchAtLogin.enabled = !registered;
        // The fake's enabled is a plain field and assigning it tells nobody, so the signal is sent
        // by hand, as a change from outside would send it.
        Q_EMIT f.launchAtLogin.enabledChanged(!registered);
        QCOMPARE(f.toggle()->isChecked(), !registered);
        QVERIFY(f.launchAtLogin.requests.isEmpty());
    }

    void launchAtLoginSwitches_data() {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("shownOn");
        QTest::newRow("registered") << false << true;
        QTest::newRow("failed: shows the real state again") << true << false;
    }

    void launchAtLoginSwitches() {
        QFETCH(bool, fails);
        General f;
        QVERIFY(f.open());
        f.launchAtLogin.fails = fails;
        // On the box itself: the label's empty right part is no part of the control.
        const QPoint box(6, f.toggle()->height() / 2);
        QTest::mouseClick(f.toggle(), Qt::LeftButton, {}, box);
        // The request is recorded even when the fake refuses it, so this holds for both rows; only
        // the state shown afterwards differs.
        QCOMPARE(f.launchAtLogin.requests, QList<bool>{true});
        QTEST(f.toggle()->isChecked(), "shownOn");
        QTest::mouseClick(f.toggle(), Qt::LeftButton, {}, box);
        QCOMPARE(f.launchAtLogin.requests.size(), 2);
        // Off after on; after a refusal the box showed off, so the next click asks for on again.
        QCOMPARE(f.launchAtLogin.requests.last(), fails);
        // Off in both rows for different reasons: switched on and then off, or refused twice.
        QCOMPARE(f.toggle()->isChecked(), false);
        // The registration itself is the only source of truth; a copy in the preferences could
        // disagree with it.
        QVERIFY(!f.preferences.suite().contains("launchAtLogin"));
    }

    // A registration that answers later: the toggle shows the answer when it comes.
    void launchAtLoginAnswersLater() {
        General f;
        QVERIFY(f.open());
        f.launchAtLogin.enabled = false;
        // Ask, but let the answer (a refusal) arrive from the event loop.
        f.launchAtLogin.fails = true;
        // Cuts every receiver off from the signal, so the refusal cannot reach the page and the
        // box keeps the state the click gave it, as it would while an answer is pending.
        QObject::disconnect(&f.launchAtLogin, &LaunchAtLogin::enabledChanged, nullptr, nullptr);
        f.toggle()->click();
        QVERIFY(f.toggle()->isChecked());
        f.status.setSettingsItemSelected(SettingsMenuButton::icon);
        f.status.setSettingsItemSelected(SettingsMenuButton::general);
        QVERIFY(!f.toggle()->isChecked()); // a rebuilt page reads the registration afresh
    }

    void themeShowsTheStoredValue_data() {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<AppColorScheme>("selected");
        QTest::newRow("nothing stored") << std::optional<QString>() << AppColorScheme::system;
        QTest::newRow("System") << std::optional<QString>("System") << AppColorScheme::system;
        QTest::newRow("Light") << std::optional<QString>("Light") << AppColorScheme::light;
        QTest::newRow("Dark") << std::optional<QString>("Dark") << AppColorScheme::dark;
        // Stored names are matched exactly, including case; anything else shows as System.
        QTest::newRow("lower-case dark")
            << std::optional<QString>("dark") << AppColorScheme::system;
        QTest::newRow("something else")
            << std::optional<QString>("Sepia") << AppColorScheme::system;
    }

    void themeShowsTheStoredValue() {
        QFETCH(std::optional<QString>, stored);
        QFETCH(AppColorScheme, selected);
        General f;
        // For the empty row nothing is written at all, so the key is truly absent.
        if (stored) {
            f.preferences.suite().write(PreferenceKeys::appColor, *stored);
        }
        // Built again because the fixture's first page was made before the value was written.
        f.build();
        QVERIFY(f.open());
        for (const AppColorScheme scheme : allAppColorSchemes) {
            QCOMPARE(f.picker()->segment(scheme)->isChecked(), scheme == selected);
        }
        // Showing the page applies nothing and writes nothing.
        QVERIFY(f.applied.isEmpty());
        // An unknown value such as "Sepia" is shown as System but stays in the file as it was.
        QCOMPARE(f.stored(), stored);
    }

    void choosingATheme_data() {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<AppColorScheme>("chosen");
        QTest::addColumn<std::optional<QString>>("written");
        QTest::addColumn<QList<AppColorScheme>>("applied");
        QTest::newRow("Dark over nothing")
            << std::optional<QString>() << AppColorScheme::dark << std::optional<QString>("Dark")
            << QList<AppColorScheme>{AppColorScheme::dark};
        QTest::newRow("System over Dark")
            << std::optional<QString>("Dark") << AppColorScheme::system
            << std::optional<QString>("System") << QList<AppColorScheme>{AppColorScheme::system};
        QTest::newRow("Light over Dark")
            << std::optional<QString>("Dark") << AppColorScheme::light
            << std::optional<QString>("Light") << QList<AppColorScheme>{AppColorScheme::light};
        // System is already selected when nothing is stored, so clicking it must not store
        // "System".
        QTest::newRow("the selected segment changes nothing")
            << std::optional<QString>() << AppColorScheme::system << std::optional<QString>()
            << QList<AppColorScheme>{};
        QTest::newRow("Dark again changes nothing")
            << std::optional<QString>("Dark") << AppColorScheme::dark
            << std::optional<QString>("Dark") << QList<AppColorScheme>{};
    }

    void choosingATheme() {
        QFETCH(std::optional<QString>, stored);
        QFETCH(AppColorScheme, chosen);
        General f;
        if (stored) {
            f.preferences.suite().write(PreferenceKeys::appColor, *stored);
        }
        f.build();
        QVERIFY(f.open());
        // Created after the setup's own write, so it counts only what the click causes.
        QSignalSpy writes(&f.preferences.suite(), &PreferenceSuite::changed);
        QTest::mouseClick(f.picker()->segment(chosen), Qt::LeftButton);
        QTEST(f.stored(), "written");
        QTEST(f.applied, "applied");
        // One write for each applied theme: 1 and 1 for a real choice, 0 and 0 for the segment
        // already selected.
        QCOMPARE(writes.count(), f.applied.size());
        QVERIFY(f.picker()->segment(chosen)->isChecked());
    }

    void themeFollowsAnotherWriter() {
        General f;
        QVERIFY(f.open());
        f.preferences.suite().write(PreferenceKeys::appColor, QStringLiteral("Light"));
        QVERIFY(f.picker()->segment(AppColorScheme::light)->isChecked());
        // A value written elsewhere moves the selection but is not applied from here; the page
        // applies only what is chosen in it.
        QVERIFY(f.applied.isEmpty());
    }

    void batteryTileOpensPowerSettingsAndCloses_data() {
        QTest::addColumn<bool>("started");
        QTest::newRow("started") << true;
        QTest::newRow("no program for it") << false;
    }

    void batteryTileOpensPowerSettingsAndCloses() {
        QFETCH(bool, started);
        General f;
        // Whether a program could be started changes nothing below: both rows expect one opening
        // and a closed window.
        f.batterySettings.result = started;
        QVERIFY(f.open());
        // The label beside the tile is no part of the button, so clicking it neither opens
        // anything nor closes the window.
        QTest::mouseClick(f.page()->openSystemSettings()->label(), Qt::LeftButton);
        QCOMPARE(f.batterySettings.openings, 0);
        QVERIFY(f.view->isVisible());
        QTest::mouseClick(f.tile(), Qt::LeftButton);
        QCOMPARE(f.batterySettings.openings, 1);
        QVERIFY(!f.view->isVisible());
    }

    void batteryTileGrowsWhileHovered() {
        General f;
        QVERIFY(f.open());
        BatteryTileButton* tile = f.tile();
        QCOMPARE(tile->scale(), 1.0);
        // The move is sent to the window in its own coordinates, and Qt works out from there which
        // widget the pointer enters or leaves.
        QTest::mouseMove(f.view.get(), tile->mapTo(f.view.get(), tile->rect().center()));
        QVERIFY(tile->hovered());
        // The target jumps as soon as the pointer enters, while the scale itself is animated
        // towards it; hence a plain comparison here and a waiting one next.
        QCOMPARE(tile->targetScale(), 1.1);
        QTRY_COMPARE(tile->scale(), 1.1);
        // A point away from the tile, so that it sees the pointer leave.
        QTest::mouseMove(f.view.get(), QPoint(650, 480));
        QVERIFY(!tile->hovered());
        QTRY_COMPARE(tile->scale(), 1.0);
    }
};

// Runs the private slots as tests, each with a matching _data slot once for every row of its
// table. The moc output is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestSettingsGeneral)
#include "tst_settingsgeneral.moc"
