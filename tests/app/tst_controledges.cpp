#include "AppColorSchemeProvider.h"
#include "ControlEdges.h"
#include "FakeDesktopAppearance.h"
#include "NamedColors.h"
#include "SegmentButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The controls of the settings window on one of its cards, as the program's light or dark theme
// draws them.
class Card : public QWidget {
public:
    Card() {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(12);
        unticked = new QCheckBox(QStringLiteral("Launch at login"), this);
        ticked = new QCheckBox(QStringLiteral("Check for updates"), this);
        ticked->setChecked(true);
        button = new QPushButton(QStringLiteral("Check Now"), this);
        spinBox = new QSpinBox(this);
        spinBox->setRange(50, 100);
        for (QWidget* control :
             std::initializer_list<QWidget*>{unticked, ticked, button, spinBox}) {
            column->addWidget(control, 0, Qt::AlignLeft);
        }
        auto* segments = new QHBoxLayout;
        segments->setSpacing(0);
        auto* group = new QButtonGroup(this);
        const SegmentButton::Position positions[] = {SegmentButton::Position::first,
                                                     SegmentButton::Position::middle,
                                                     SegmentButton::Position::last};
        const char* names[] = {"System", "Light", "Dark"};
        for (int index = 0; index < 3; ++index) {
            this->segments[index] =
                new SegmentButton(QString::fromLatin1(names[index]), positions[index], this);
            group->addButton(this->segments[index]);
            segments->addWidget(this->segments[index]);
        }
        this->segments[1]->setChecked(true);
        segments->addStretch(1);
        column->addLayout(segments);
        resize(360, 240);
    }

    QCheckBox* unticked;
    QCheckBox* ticked;
    QPushButton* button;
    QSpinBox* spinBox;
    SegmentButton* segments[3];

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), NamedColors::color(u"settingsRectangle"));
    }
};

// The strongest contrast that the pixels at the columns have with the pixel at the reference
// column, along one row: an antialiased edge may lie across two columns.
double edgeContrast(const QImage& image, int row, int from, int to, int reference) {
    const QColor background = image.pixelColor(reference, row);
    double strongest = 1;
    for (int column = from; column <= to; ++column) {
        strongest =
            std::max(strongest, ControlEdges::contrast(image.pixelColor(column, row), background));
    }
    return strongest;
}

} // namespace

// The edges that show a control and its state stand 3 : 1 from what lies next to them, in the
// program's light and dark themes, measured on the drawn pixels.
class ControlEdgesTest : public QObject {
    Q_OBJECT

    FakeDesktopAppearance desktop_;

private Q_SLOTS:
    void cleanupTestCase() { AppColorSchemeProvider::apply(AppColorScheme::light, desktop_); }

    void edges_data() {
        QTest::addColumn<AppColorScheme>("scheme");
        QTest::newRow("light") << AppColorScheme::light;
        QTest::newRow("dark") << AppColorScheme::dark;
    }

    void edges() {
        QFETCH(AppColorScheme, scheme);
        AppColorSchemeProvider::apply(scheme, desktop_);
        Card card;
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        const QImage image = card.grab().toImage();
        QCOMPARE(image.devicePixelRatio(), 1.0);

        const auto report = [](const char* what, double ratio) {
            qInfo("%s: %.2f : 1", what, ratio);
            return ratio >= 3.0;
        };
        for (QCheckBox* box : {card.unticked, card.ticked}) {
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator = box->style()
                                        ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                                        .translated(box->pos());
            // The outline's left side against the card just outside it.
            QVERIFY(report(box->isChecked() ? "ticked check box" : "unticked check box",
                           edgeContrast(image, indicator.center().y(), indicator.left(),
                                        indicator.left() + 1, indicator.left() - 3)));
        }
        const QRect button = card.button->geometry();
        QVERIFY(report("push button", edgeContrast(image, button.center().y(), button.left(),
                                                   button.left() + 2, button.left() - 3)));
        const QRect field = card.spinBox->geometry();
        QVERIFY(report("spin box", edgeContrast(image, field.center().y(), field.left(),
                                                field.left() + 2, field.left() - 3)));

        // The segmented control: its border against the card, the divider after the first
        // (unchosen) segment against the track, and the chosen segment's edge against the track.
        const QRect first = card.segments[0]->geometry();
        const QRect chosen = card.segments[1]->geometry();
        const int row = first.center().y();
        QVERIFY(report("segmented control's border",
                       edgeContrast(image, row, first.left(), first.left() + 1, first.left() - 3)));
        QVERIFY(report("segments' divider", edgeContrast(image, row, first.right() - 1,
                                                         first.right(), first.right() - 4)));
        QVERIFY(
            report("chosen segment's edge", edgeContrast(image, row, chosen.left() + 2,
                                                         chosen.left() + 3, chosen.left() + 1)));
    }

    // The ratio that every measure above rests on, against figures published with the rule.
    void contrastRatios_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("#767676 on white") << QColor(0x767676) << QColor(Qt::white) << 4.54;
        QTest::newRow("#949494 on white") << QColor(0x949494) << QColor(Qt::white) << 3.03;
        QTest::newRow("the same grey") << QColor(0x2a2a2d) << QColor(0x2a2a2d) << 1.0;
    }

    void contrastRatios() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(ControlEdges::contrast(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(ControlEdges::contrast(first, second))));
    }
};

QTEST_MAIN(ControlEdgesTest)
#include "tst_controledges.moc"
