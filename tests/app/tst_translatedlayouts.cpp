/*
 * Builds the application's windows in one language after another and measures whether their texts
 * fit. For each row the translators are installed first, then each window is filled with data,
 * shown, drawn into a picture and handed to a search through its widget tree. That search returns
 * lines of text instead of failing, and the test gathers them in one list that must be empty at
 * the end. One run therefore names the cuts of all windows in a language, not just the first.
 */
#include "../dashboard/DashboardTestSupport.h"
#include "../dashboard/HistoryTestDay.h"
#include "../settings/SettingsTestSupport.h"
#include "AcknowledgementsView.h"
#include "AppcastItem.h"
#include "BaselineTextView.h"
#include "CardView.h"
#include "ChargeLimitProvider.h"
#include "CreditsAndAckView.h"
#include "DashboardView.h"
#include "FakeChargeLimitControl.h"
#include "GenericTextView.h"
#include "MainContentView.h"
#include "MoreInfoPopover.h"
#include "SettingsAboutView.h"
#include "SettingsContentView.h"
#include "SettingsMenuView.h"
#include "StoredData.h"
#include "UpdateAvailableWindow.h"
#include "UpdateMessageWindow.h"
#include "UpdateProgressWindow.h"
#include "UpdateReadyWindow.h"
#include "Updater.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QTranslator>
#include <functional>

namespace {

// Pellum's translation and Qt's for one language, installed while it lives.
class Language {
public:
    // English is the language of the source texts, so nothing is loaded for it and loaded() stays
    // false. For another language, "de" say, the application's file is pellum_de.qm from the
    // resources and Qt's own is looked for under the name qtbase in the translations folder of the
    // Qt installation. A file that fails to load is not installed.
    explicit Language(const QString& code) {
        if (code == QLatin1String("en")) {
            return;
        }
        if (own_.load(QStringLiteral(":/i18n/pellum_") + code + QStringLiteral(".qm"))) {
            QCoreApplication::installTranslator(&own_);
        }
        if (qt_.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qt_);
        }
    }
    // Removing a translator that was never installed does nothing, so this also holds for English
    // and for a language with only one of the two files.
    ~Language() {
        QCoreApplication::removeTranslator(&own_);
        QCoreApplication::removeTranslator(&qt_);
    }
    // The application keeps pointers to the two members while they are installed, so a copy would
    // not stand for the same installation.
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // Tells of the application's own translation only; a missing Qt translation does not show here
    // and does not fail the test.
    bool loaded() const { return !own_.isEmpty(); }

private:
    QTranslator own_;
    QTranslator qt_;
};

// Names a widget in a report by its class and the first 50 characters of its text. A widget
// without a text property gives an empty pair of quotes.
QString describe(const QWidget* widget) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()),
             widget->property("text").toString().left(50));
}

// The content of a scroll area, which may be taller than its view: it scrolls up and down only.
bool scrolledContent(const QWidget* widget) {
    // QScrollArea puts its content into a viewport widget, so the area is the grandparent of the
    // content, not its parent. The last comparison keeps out other widgets that happen to lie at
    // the same depth, such as a child of the viewport that is not the content.
    const auto* area =
        widget->parentWidget() && widget->parentWidget()->parentWidget()
            ? qobject_cast<const QScrollArea*>(widget->parentWidget()->parentWidget())
            : nullptr;
    return area && area->widget() == widget;
}

// Every text of the window that is cut (it needs more room than it has) and every part that
// runs off the widget it lies in (a card, a page, the window), as "where: what".
QStringList cuts(QWidget* window, const QString& where) {
    QStringList found;
    // findChildren returns descendants only, so the window itself is added in front to have its
    // own text measured too.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : std::as_const(widgets)) {
        // Visibility is asked relative to the window, not to the screen. Parts hidden on purpose
        // are left out, while the parts of a popover that is not on the screen itself can still be
        // searched.
        if (widget != window && !widget->isVisibleTo(window)) {
            continue;
        }
        // A choice's text is its current item's; its hint fits the longest item.
        const auto* choice = qobject_cast<const QComboBox*>(widget);
        // Widgets without a text property give an empty string here and skip the measuring of text
        // below, but not the checks for cards, scroll areas and position.
        const QString text = choice ? choice->currentText() : widget->property("text").toString();
        if (!text.isEmpty()) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
                // A field's hint is a typical width, not its text's: the text itself, inside
                // the frame and the margins of two pixels a side that Qt keeps.
                const int needed = field->fontMetrics().horizontalAdvance(field->text()) + 4;
                if (needed > field->contentsRect().width()) {
                    found << QStringLiteral("%1: %2 needs %3 px, has %4")
                                 .arg(where, describe(widget))
                                 .arg(needed)
                                 .arg(field->contentsRect().width());
                }
            } else if (label && label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height()) {
                    found << QStringLiteral("%1: %2 needs %3 px of height, has %4")
                                 .arg(where, describe(widget))
                                 .arg(label->heightForWidth(label->width()))
                                 .arg(label->height());
                }
            } else if (const QSize needed = widget->sizeHint();
                       needed.isValid() && needed.width() > widget->width()) {
                found << QStringLiteral("%1: %2 needs %3 px, has %4")
                             .arg(where, describe(widget))
                             .arg(needed.width())
                             .arg(widget->width());
            }
        }
        // The title is measured with the card's own title font against the fixed side of a card
        // less the outline on both sides, independently of the width the card has at the moment.
        if (const auto* card = qobject_cast<const CardView*>(widget)) {
            const double title =
                QFontMetricsF(CardView::titleFont()).horizontalAdvance(card->title());
            if (title > CardView::SIDE - 2 * CardView::OUTLINE_WIDTH) {
                found << QStringLiteral("%1: card title \"%2\" needs %3 px, has %4")
                             .arg(where, card->title())
                             .arg(title)
                             .arg(CardView::SIDE - 2 * CardView::OUTLINE_WIDTH);
            }
        }
        // A text that lies partly outside its card or page is cut where the card ends.
        const bool showsText = !text.isEmpty() || qobject_cast<const GenericTextView*>(widget) ||
                               qobject_cast<const BaselineTextView*>(widget);
        QWidget* parent = widget->parentWidget();
        // With the horizontal scroll bar switched off, whatever is wider than the viewport cannot
        // be brought into view by a bar. Content 320 pixels wide in a view of 300 is reported,
        // whether or not it holds a text of its own.
        if (const auto* area = qobject_cast<const QScrollArea*>(widget);
            area && area->widget() && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
            area->widget()->width() > area->viewport()->width()) {
            found << QStringLiteral("%1: the content of %2 is %3 px wide, its view %4")
                         .arg(where, describe(widget))
                         .arg(area->widget()->width())
                         .arg(area->viewport()->width());
        }
        // A widget's geometry is given in its parent's coordinates, so it can be held against the
        // parent's rectangle directly: one at x 100 and 60 wide runs off a parent 150 wide. That
        // does not work for a child that is a window, whose position is on the screen, nor for
        // scrolled content, which may rightly be taller than its viewport.
        if (showsText && widget != window && parent && !widget->isWindow() &&
            !scrolledContent(widget) && !parent->rect().contains(widget->geometry())) {
            found << QStringLiteral("%1: %2 at %3,%4 %5x%6 runs off %7 (%8x%9)")
                         .arg(where, describe(widget))
                         .arg(widget->x())
                         .arg(widget->y())
                         .arg(widget->width())
                         .arg(widget->height())
                         .arg(QString::fromLatin1(parent->metaObject()->className()))
                         .arg(parent->width())
                         .arg(parent->height());
        }
    }
    return found;
}

// The window shown and laid out, then searched for cuts.
QStringList shownCuts(QWidget& window, const QString& where) {
    // A window that never appears becomes an entry in the list like any cut, so the windows after
    // it are still checked and the test fails at the end.
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return {where + QStringLiteral(": not shown")};
    }
    // Handles the events still waiting after the window was shown, such as layout requests, before
    // anything is drawn or measured.
    QCoreApplication::processEvents();
    // Drawn once, as the screen shows it, which lays out what waits for its first paint.
    // The picture is kept under the build tree's snapshots folder, for a person to look at.
    QImage drawn(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(2);
    drawn.fill(window.palette().color(QPalette::Window));
    window.render(&drawn);
    const QString folder = QStringLiteral(PELLUM_SNAPSHOT_DIR "/translated");
    QDir().mkpath(folder);
    // The row's tag keeps the languages apart. Each run of other characters becomes one dash, so
    // "update error" in the German row is saved as German-update-error.png. The result of saving
    // is not checked, so a picture that cannot be written does not fail the test.
    QString name = QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('-') + where;
    drawn.save(
        folder + QLatin1Char('/') +
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("-")) +
        QStringLiteral(".png"));
    return cuts(&window, where);
}

// The order of the members matters: stored is built from preferences and log, so it must follow
// them, and view is built on data, stored and status, so it comes last and is destroyed first.
struct Dashboard {
    TestPreferences preferences;
    CapturingLogSink log;
    StoredData stored{preferences.suite(), log.logger()};
    BatteryData data;
    AppStatus status;
    std::unique_ptr<DashboardView> view;
};

using BatteryState = std::function<void(Dashboard&)>;

} // namespace

// Every window in each language, with the longer texts of the translations: no text is cut
// and nothing runs off its card or its page.
class TranslatedLayoutsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windows_data() {
        // The tags also begin the names of the saved pictures, so they must differ from each
        // other.
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
        QTest::newRow("Spanish") << "es";
    }

    void windows() {
        QFETCH(QString, language);
        // Must stand before the first window and live to the end of the function, since a text is
        // translated at the moment it is asked for.
        const Language installed(language);
        // Without this check a missing translation would leave the English texts in place, and the
        // row would pass without having tested its language.
        QVERIFY(language == QLatin1String("en") || installed.loaded());
        QStringList found;

        // The dashboard on each section, discharging and charging, with the health and an
        // adapter known, and every card's more-info popover.
        const QList<std::pair<QString, BatteryState>> states{
            {QStringLiteral("discharging"),
             [](Dashboard& d) {
                 // Here the cycles, 1200, exceed the 1000 of the design, and no adapter values are
                 // stored, so the adapter section is also laid out without them.
                 d.data.setCharge(57);
                 d.data.setChargingStatus(BatteryChargingStatus::discharging);
                 d.data.setPowerSource(PowerSource::battery);
                 d.data.setTimeRemaining({2, 7});
                 d.data.setMaxCapacity(78);
                 d.data.setChargeCycles(1200);
                 d.data.setDesignCycles(1000);
                 d.data.setHealth(BatteryHealth::service);
             }},
            {QStringLiteral("charging"),
             [](Dashboard& d) {
                 d.data.setCharge(81);
                 d.data.setChargingStatus(BatteryChargingStatus::charging);
                 d.data.setPowerSource(PowerSource::external);
                 d.data.setTimeRemaining({1, 5});
                 d.data.setMaxCapacity(96);
                 d.data.setChargeCycles(321);
                 d.data.setDesignCycles(1000);
                 d.data.setHealth(BatteryHealth::normal);
                 d.stored.setAdapterManufacturerStored(QStringLiteral("Apple Inc."));
                 d.stored.setAdapterNameStored(QStringLiteral("96W USB-C Power Adapter"));
                 d.stored.setAdapterWattsStored(96);
                 d.stored.setAdapterVoltageStored(20.5f);
                 d.stored.setAdapterCurrentStored(4.678f);
             }},
        };
        for (const auto& [name, state] : states) {
            for (const DashboardMenuButton section :
                 {DashboardMenuButton::status, DashboardMenuButton::health,
                  DashboardMenuButton::adapter}) {
                // A new dashboard for each of the six pairs of state and section, so that no value
                // of one pair, such as a stored adapter, carries over into the next.
                Dashboard dashboard;
                // The section is chosen before the view is built, and the view is told that its
                // panel opened before it is measured.
                dashboard.status.setDashboardItemSelected(section);
                state(dashboard);
                dashboard.view = std::make_unique<DashboardView>(dashboard.data, dashboard.stored,
                                                                 dashboard.status, [] {});
                dashboard.view->panelOpened();
                const QString where = QStringLiteral("dashboard %1 section %2")
                                          .arg(name)
                                          .arg(static_cast<int>(section));
                found << shownCuts(*dashboard.view, where);
                for (CardView* card : dashboard.view->content()->section()->cards()) {
                    // Not every card need have a popover. One that exists is searched directly,
                    // without being shown or drawn here, so it gets no picture of its own.
                    if (MoreInfoPopover* popover = card->popover()) {
                        found << cuts(popover,
                                      where + QStringLiteral(" popover of ") + card->title());
                    }
                }
            }
        }

        // The history section over a day's record and four months of health.
        {
            HistoryTestDay::Fixture history;
            history.open(DashboardMenuButton::history);
            found << shownCuts(*history.view, QStringLiteral("dashboard history"));
        }

        // The settings window on each page, the quit question and the acknowledgements.
        for (const SettingsMenuButton page :
             {SettingsMenuButton::general, SettingsMenuButton::battery, SettingsMenuButton::icon,
              SettingsMenuButton::support, SettingsMenuButton::about}) {
            SettingsTestSupport::Fixture settings;
            settings.status.setSettingsItemSelected(page);
            // With a charge limit that holds the battery, and the updater's section.
            FakeChargeLimitControl control;
            // The state is complete before the provider is made on top of it: a battery with a
            // start threshold of 75 and an end threshold of 80.
            control.state.authority = ChargeLimitAuthority::kernel;
            control.state.battery = QStringLiteral("BAT0");
            control.state.start = 75;
            control.state.end = 80;
            control.state.hasStart = true;
            control.state.behaviour = QStringLiteral("auto");
            ChargeLimitProvider chargeLimit(&control, settings.battery,
                                            settings.preferences.suite(), settings.log.logger());
            // The updater gets a preference file of its own beside the one of the settings, so its
            // values do not mix with theirs.
            PreferenceSuite updateSettings(settings.preferences.suite().filePath() +
                                           QStringLiteral(".updates"));
            Updater::Config config;
            // The feed points at the local machine, so the test does not depend on a real update
            // feed.
            config.feedUrl = QUrl(QStringLiteral("http://127.0.0.1:9/appcast.xml"));
            config.version = QStringLiteral("0.1.0");
            config.build = QVersionNumber(1);
            Updater updater(
                config, updateSettings, [] { return QDateTime::currentDateTimeUtc(); },
                settings.log.logger());
            settings.view = std::make_unique<SettingsView>(SettingsServices{
                settings.status, settings.preferences.suite(), settings.menuBarSettings,
                settings.battery, settings.launchAtLogin, settings.batterySettings,
                settings.power.services(), settings.urlOpener, &updater, [](AppColorScheme) {},
                &chargeLimit});
            settings.view->menu()->appear();
            const QString where = QStringLiteral("settings page %1").arg(static_cast<int>(page));
            found << shownCuts(*settings.view, where);
            // The question belongs to the menu, which stands beside each page; opening it on one
            // page only reports its cuts once per language.
            if (page == SettingsMenuButton::general) {
                settings.view->menu()->setQuitPopoverShown(true);
                found << cuts(settings.view->menu()->quitPopover(),
                              QStringLiteral("quit question"));
            }
            if (page == SettingsMenuButton::about) {
                // The cast gives null if the page shown is not the about page, and the check then
                // ends the row before the pointer is used.
                auto* about = qobject_cast<SettingsAboutView*>(settings.view->content()->page());
                QVERIFY(about);
                // The sheet is dereferenced straight after, so it must exist as soon as this call
                // returns. It is a window of its own and is shown and searched as one.
                about->creditsAndAck()->setShowSheet(true);
                found << shownCuts(*about->creditsAndAck()->sheet(),
                                   QStringLiteral("acknowledgements"));
            }
        }

        // The update windows, with the texts the updater gives them.
        AppcastItem item;
        item.versionText = QStringLiteral("12");
        item.shortVersion = QStringLiteral("0.2.0");
        item.releaseNotes = QStringLiteral("<p>Fixes.</p>");
        // Both forms of the window are laid out, for an update that can be installed and for one
        // that cannot.
        for (const bool installable : {true, false}) {
            UpdateAvailableWindow available(item, QStringLiteral("0.1.0"), installable);
            found << shownCuts(available, installable ? QStringLiteral("update available")
                                                      : QStringLiteral("download page"));
        }
        // The context and the source text together are the key of a translation. They must match
        // an entry of the translation file exactly, or translate returns the English text and the
        // longer one goes unmeasured.
        UpdateProgressWindow progress(
            QCoreApplication::translate("UpdateWindows", "Downloading update…"), true);
        found << shownCuts(progress, QStringLiteral("update progress"));
        UpdateReadyWindow ready(item);
        found << shownCuts(ready, QStringLiteral("ready to install"));
        // The explanation is looked up under another context than the texts around it. Its two
        // literals are joined by the language into one string before the lookup, so the key is the
        // whole sentence.
        UpdateMessageWindow failed(
            QCoreApplication::translate("UpdateWindows", "Update Error!"),
            QCoreApplication::translate("Updater", "The update is not signed by the developers "
                                                   "of Pellum."),
            QCoreApplication::translate("UpdateWindows", "Nothing was changed."),
            {QCoreApplication::translate("UpdateWindows", "OK")});
        found << shownCuts(failed, QStringLiteral("update error"));

        // The only check on the cuts themselves; the message lists them one per line.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

// Widgets need a QApplication, which this macro creates when the widgets module is in use.
QTEST_MAIN(TranslatedLayoutsTest)
#include "tst_translatedlayouts.moc"
