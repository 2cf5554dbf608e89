#include "CardView.h"
#include "EventQueue.h"
#include "GenericTextView.h"
#include "MoreInfoButton.h"
#include "MoreInfoPopover.h"
#include "MouseInsideModifier.h"
#include "NamedColors.h"
#include "SymbolImageView.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// A card in a window of its own: hover, taps, and its popover's opening and closing.
class TestCardView : public QObject {
    Q_OBJECT

    // The colour in the middle of the card's top edge, inside the outline's stroke.
    static QColor edgePixel(CardView& card) {
        // pixelColor() takes raw pixels and ignores the device pixel ratio. For a card 100 wide
        // the image is 200 wide, so x = 100 is the middle and y = 2 lies one logical pixel below
        // the top. DrawChildren alone leaves out the window background.
        QImage image(card.size() * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        card.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixelColor(card.width(), 2);
    }
    // Blends each channel linearly, as painting with that opacity would: at 0.2, a channel of 1.0
    // below and 0.5 above gives 0.9.
    static QColor mix(const QColor& below, const QColor& above, double opacity) {
        return QColor::fromRgbF(float(below.redF() * (1 - opacity) + above.redF() * opacity),
                                float(below.greenF() * (1 - opacity) + above.greenF() * opacity),
                                float(below.blueF() * (1 - opacity) + above.blueF() * opacity));
    }
    // Allows two steps of 255 per channel for rounding in the blend. Alpha is not compared.
    static bool nearColour(const QColor& actual, const QColor& expected) {
        return std::abs(actual.red() - expected.red()) <= 2 &&
               std::abs(actual.green() - expected.green()) <= 2 &&
               std::abs(actual.blue() - expected.blue()) <= 2;
    }

    // The window is the card's parent and deletes it, so the card pointer is valid only as long as
    // the fixture.
    struct Fixture {
        QWidget window;
        CardView* card;

        explicit Fixture(bool moreInfo) {
            window.resize(300, 200);
            QWidget* info = nullptr;
            // A null info is what makes a card without more info, and so without a button or
            // popover.
            if (moreInfo) {
                info = new QLabel(QStringLiteral("More"));
                info->setFixedSize(200, 60);
            }
            card = new CardView(QStringLiteral("Title"),
                                new SymbolImageView(QStringLiteral("clock"), 20,
                                                    CardColor::named(QStringLiteral("yellowIcon"))),
                                new GenericTextView(QStringLiteral("Text"), std::nullopt), info,
                                &window);
            card->move(20, 20);
        }

        // The pointer is moved off the card only once the window is active, so each test starts
        // from the same unhovered state. Callers must check the result, as hover is not reported
        // in an inactive window.
        bool show() {
            window.show();
            window.activateWindow();
            const bool active = QTest::qWaitForWindowActive(&window);
            hover(false);
            return active;
        }

        void hover(bool inside) {
            // The card covers 20 to 119 in both directions, so (70, 70) is its middle and (250,
            // 180) is clear of it but inside the window.
            QTest::mouseMove(&window, inside ? QPoint(70, 70) : QPoint(250, 180));
        }

        // A click that goes through the window system, so that an open popover sees it first.
        void clickOutside() {
            // windowHandle() is null until the native window exists, so show() has to come first.
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(250, 180));
        }
    };

private Q_SLOTS:
    void layout() {
        Fixture f(true);
        QVERIFY(f.show());
        QCOMPARE(f.card->size(), QSize(100, 100));
        // The image sits midway between the title and the text.
        const QRect image = f.card->imageView()->geometry();
        const int above = image.top() - CardView::titleHeight();
        const int below = f.card->textView()->geometry().top() - image.bottom();
        QVERIFY2(std::abs(above - below) <= 3,
                 qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
        // QRect edges are inclusive, so a card 100 high ends at row 99. center() also rounds down
        // for even sizes: a span of 0 to 17 gives 8, hence the added (1, 1) below.
        QCOMPARE(f.card->textView()->geometry().bottom(), 99);
        QCOMPARE(f.card->moreInfoButton()->geometry().center() + QPoint(1, 1), QPoint(91, 91));
        QCOMPARE(f.card->popoverAnchor(), f.card->mapToGlobal(QPoint(90, 100)));
    }

    void hoverOutlinesOnlyCardsWithMoreInfo() {
        Fixture plain(false);
        QVERIFY(plain.show());
        plain.hover(true);
        // Hover is still tracked on a plain card, but it draws no outline, and a click leaves no
        // tap flag behind.
        QVERIFY(plain.card->cardHovered());
        QCOMPARE(plain.card->outlineOpacity(), 0.0);
        QCOMPARE(plain.card->moreInfoButton(), nullptr);
        QTest::mouseClick(plain.card, Qt::LeftButton);
        QCOMPARE(plain.card->justTapped(), false);
        QCOMPARE(plain.card->popover(), nullptr);
        // The first window must be out of the way before the second can be active and under the
        // pointer.
        plain.window.hide();

        Fixture f(true);
        QVERIFY(f.show());
        MoreInfoButton* button = f.card->moreInfoButton();
        QCOMPARE(button->discOpacity(), 0.1);
        // Each entry toggles the flag once, and each toggle plays one bounce.
        const bool entered = button->cardHoverEntered();
        f.hover(true);
        QCOMPARE(f.card->outlineOpacity(), 0.2);
        // On the outline's stroke the grey shows at a fifth over the card's colour.
        QVERIFY2(nearColour(edgePixel(*f.card), mix(NamedColors::color(u"cardColor"),
                                                    NamedColors::color(u"greyIcon"), 0.2)),
                 qPrintable(edgePixel(*f.card).name()));
        QCOMPARE(button->discOpacity(), 0.2);
        QCOMPARE(button->cardHoverEntered(), !entered);
        f.hover(false);
        QCOMPARE(f.card->outlineOpacity(), 0.0);
        QVERIFY(nearColour(edgePixel(*f.card), NamedColors::color(u"cardColor")));
        QCOMPARE(button->discOpacity(), 0.1);
        // Leaving does not toggle the flag, and the second entry brings it back. Starting from
        // false it reads true, true, false.
        QCOMPARE(button->cardHoverEntered(), !entered);
        f.hover(true);
        QCOMPARE(button->cardHoverEntered(), entered);
    }

    void hoverIsReportedOnlyInTheActiveWindow() {
        QWidget window;
        window.resize(100, 100);
        QList<bool> reports;
        new MouseInsideModifier(window, [&reports](bool inside) { reports.append(inside); });
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&window, &enter);
        QVERIFY(reports.isEmpty());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Showing the window can bring a real enter event if the pointer happens to be over it, so
        // earlier reports are dropped before the two sent here are counted.
        reports.clear();
        QApplication::sendEvent(&window, &enter);
        QApplication::sendEvent(&window, &leave);
        QCOMPARE(reports, (QList<bool>{true, false}));
    }

    // A card under the pointer that goes with its section gets a last Leave from its base
    // class's destructor; the card itself is gone by then and is not called (the sanitizer
    // stops the test where it is).
    void aCardDestroyedUnderThePointerIsNotCalled() {
        Fixture f(true);
        QVERIFY(f.show());
        f.hover(true);
        QCOMPARE(f.card->outlineOpacity(), 0.2);
        QWidget* under = QApplication::widgetAt(f.card->mapToGlobal(QPoint(50, 50)));
        QVERIFY(under == f.card || f.card->isAncestorOf(under));
        delete f.card;
        QVERIFY(f.window.findChildren<CardView*>().isEmpty());
    }

    void tapsOpenAndCloseThePopover() {
        Fixture f(true);
        QVERIFY(f.show());
        MoreInfoButton* button = f.card->moreInfoButton();
        QCOMPARE(button->symbolName(), QStringLiteral("chevron.down"));

        QTest::mouseClick(f.card, Qt::LeftButton);
        QVERIFY(f.card->showPopover());
        QVERIFY(f.card->popover()->isVisible());
        QCOMPARE(f.card->justTapped(), false);
        QCOMPARE(button->symbolName(), QStringLiteral("xmark"));
        QCOMPARE(button->symbolPointSize(), 9.5);
        // Below the card, the arrow's tip at the anchor.
        QCOMPARE(f.card->popover()->mapToGlobal(f.card->popover()->arrowTip()),
                 f.card->popoverAnchor());

        // A tap on the card while it is open closes it, and the check after the delay, seeing
        // the tap, leaves it closed.
        QSignalSpy checked(&f.card->dismissCheck(), &QTimer::timeout);
        QTest::mouseClick(f.card, Qt::LeftButton);
        QVERIFY(!f.card->popover()->isVisible());
        QCOMPARE(button->symbolName(), QStringLiteral("chevron.down"));
        QVERIFY(checked.wait());
        QVERIFY(!f.card->popover()->isVisible());
        QCOMPARE(f.card->isPopoverShown(), false);

        QTest::mouseClick(f.card, Qt::LeftButton);
        QVERIFY(f.card->popover()->isVisible());
        QCOMPARE(f.card->justTapped(), false);
    }

    void aClickOutsideClosesThePopoverAndTheCrossFollows() {
        Fixture f(true);
        QVERIFY(f.show());
        QTest::mouseClick(f.card, Qt::LeftButton);
        QVERIFY(f.card->popover()->isVisible());
        f.clickOutside();
        QVERIFY(!f.card->popover()->isVisible());
        // The card knows at once that the popover is closed, while the button keeps its cross
        // until the delayed check runs.
        QCOMPARE(f.card->showPopover(), false);
        // The button turns back only after the delay.
        QCOMPARE(f.card->moreInfoButton()->symbolName(), QStringLiteral("xmark"));
        QTRY_COMPARE(f.card->moreInfoButton()->symbolName(), QStringLiteral("chevron.down"));
        QCOMPARE(f.card->isPopoverShown(), false);

        // After the check has run, one click is enough to open the popover again.
        QTest::mouseClick(f.card, Qt::LeftButton);
        QVERIFY(f.card->popover()->isVisible());
    }

    void aTapThatAlsoDismissesLeavesThePopoverClosed() {
        // The desktop may close the popover for the press before the card sees the tap.
        Fixture f(true);
        QVERIFY(f.show());
        QSignalSpy checked(&f.card->dismissCheck(), &QTimer::timeout);
        f.card->tap();
        f.card->popover()->hide();
        f.card->tap();
        QVERIFY(checked.wait());
        QVERIFY(!f.card->popover()->isVisible());
        QCOMPARE(f.card->isPopoverShown(), false);
        QCOMPARE(f.card->moreInfoButton()->symbolName(), QStringLiteral("chevron.down"));
    }

    void aCheckAfterTheCardIsGoneDoesNothing() {
        auto f = std::make_unique<Fixture>(true);
        QVERIFY(f->show());
        f->card->tap();
        f->card->tap();
        QVERIFY(f->card->dismissCheck().isActive());
        f.reset();
        QVERIFY(flushEvents());
    }

    // A popover that opens again before the check of its last closing keeps its cross: the
    // check is for a closing, not for whatever is open when it comes.
    void aCheckLeftFromAnEarlierClosingDoesNotTurnTheButtonBack() {
        Fixture f(true);
        QVERIFY(f.show());
        f.card->tap();
        f.card->popover()->hide(); // closed by the desktop: the check is due
        QVERIFY(f.card->dismissCheck().isActive());
        f.card->tap(); // the tap that went with it
        f.card->tap(); // and one more, which opens it again
        QVERIFY(f.card->popover()->isVisible());
        QVERIFY(!f.card->dismissCheck().isActive());
        QVERIFY(flushEvents());
        QCOMPARE(f.card->isPopoverShown(), true);
        QCOMPARE(f.card->moreInfoButton()->symbolName(), QStringLiteral("xmark"));
    }
};

// Widgets need a full QApplication, which this main creates. The moc file is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCardView)
#include "tst_cardview.moc"
