#include "PanelPlacement.h"

#include <QTest>

using Screens = QList<PanelPlacement::Screen>;
Q_DECLARE_METATYPE(Screens)

namespace {

const QSize PANEL(380, 230);
const QRect FULL_HD(0, 0, 1920, 1080);

// One 1920 × 1080 screen whose desktop panel reserves the given area, or nothing.
Screens oneScreen(const QRect& available) {
    return {{FULL_HD, available}};
}
const Screens TOP_PANEL = oneScreen(QRect(0, 32, 1920, 1048));
const Screens BOTTOM_PANEL = oneScreen(QRect(0, 0, 1920, 1036));
const Screens LEFT_PANEL = oneScreen(QRect(48, 0, 1872, 1080));
const Screens RIGHT_PANEL = oneScreen(QRect(0, 0, 1872, 1080));
// A tray with no window manager to reserve its place (trayer under a bare X server).
const Screens NOTHING_RESERVED = oneScreen(FULL_HD);
// The primary screen with a top panel, and to its right a larger one with a bottom panel.
const Screens TWO_SCREENS{{FULL_HD, QRect(0, 32, 1920, 1048)},
                          {QRect(1920, 0, 2560, 1440), QRect(1920, 0, 2560, 1400)}};

} // namespace

// Where the dashboard opens for a click on the status item, on screens laid out like real
// desktops: next to the item, below a top panel, above a bottom one, beside a side one, always
// inside the available area of the item's own screen.
class TestPanelPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void place_data() {
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<std::optional<QRect>>("item");
        QTest::addColumn<QPoint>("expected");
        const std::optional<QRect> none;

        // Hosts that give the click point (StatusNotifierItem).
        QTest::newRow("top panel") << TOP_PANEL << QPoint(1000, 16) << none << QPoint(810, 36);
        QTest::newRow("top panel, item at the right end")
            << TOP_PANEL << QPoint(1910, 16) << none << QPoint(1540, 36);
        QTest::newRow("top panel, item at the left end")
            << TOP_PANEL << QPoint(5, 10) << none << QPoint(0, 36);
        QTest::newRow("top panel, point just below it")
            << TOP_PANEL << QPoint(1000, 33) << none << QPoint(810, 38);
        QTest::newRow("bottom panel")
            << BOTTOM_PANEL << QPoint(1000, 1060) << none << QPoint(810, 802);
        QTest::newRow("bottom panel, item at the right end")
            << BOTTOM_PANEL << QPoint(1915, 1060) << none << QPoint(1540, 802);
        QTest::newRow("left panel") << LEFT_PANEL << QPoint(24, 500) << none << QPoint(52, 385);
        QTest::newRow("left panel, item at the top")
            << LEFT_PANEL << QPoint(24, 10) << none << QPoint(52, 0);
        QTest::newRow("right panel")
            << RIGHT_PANEL << QPoint(1896, 500) << none << QPoint(1488, 385);
        QTest::newRow("right panel, item at the bottom")
            << RIGHT_PANEL << QPoint(1896, 1070) << none << QPoint(1488, 850);
        QTest::newRow("nothing reserved, top edge")
            << NOTHING_RESERVED << QPoint(1000, 10) << none << QPoint(810, 15);
        QTest::newRow("nothing reserved, bottom edge")
            << NOTHING_RESERVED << QPoint(1000, 1070) << none << QPoint(810, 836);
        QTest::newRow("nothing reserved, right edge")
            << NOTHING_RESERVED << QPoint(1910, 500) << none << QPoint(1526, 385);
        QTest::newRow("nothing reserved, top right corner, nearer the top")
            << NOTHING_RESERVED << QPoint(1900, 5) << none << QPoint(1540, 10);
        // A point that cannot be on a panel (waybar's, inside its own widget, can be anywhere):
        // the corner nearest the status area.
        QTest::newRow("away from every edge")
            << NOTHING_RESERVED << QPoint(960, 500) << none << QPoint(1536, 4);
        QTest::newRow("away from every edge, under a top panel")
            << TOP_PANEL << QPoint(960, 900) << none << QPoint(1536, 36);

        // The XEmbed tray icon, whose geometry is known: the dashboard clears the icon itself.
        QTest::newRow("icon in a top panel")
            << TOP_PANEL << QPoint(995, 10) << std::optional(QRect(990, 5, 22, 22))
            << QPoint(810, 36);
        QTest::newRow("icon in a tray that reserves nothing, top")
            << NOTHING_RESERVED << QPoint(1000, 10) << std::optional(QRect(990, 0, 22, 22))
            << QPoint(810, 26);
        QTest::newRow("icon in a tray that reserves nothing, bottom")
            << NOTHING_RESERVED << QPoint(1000, 1070) << std::optional(QRect(990, 1058, 22, 22))
            << QPoint(810, 824);
        QTest::newRow("icon at the left end of a tray that reserves nothing, bottom")
            << NOTHING_RESERVED << QPoint(11, 1068) << std::optional(QRect(0, 1058, 22, 22))
            << QPoint(0, 824);
        QTest::newRow("icon in a left panel")
            << LEFT_PANEL << QPoint(20, 495) << std::optional(QRect(13, 490, 22, 22))
            << QPoint(52, 385);
        QTest::newRow("an empty geometry is no geometry")
            << TOP_PANEL << QPoint(1000, 16) << std::optional(QRect()) << QPoint(810, 36);

        // Two screens: the item's own screen decides, and the dashboard stays on it.
        QTest::newRow("second screen, bottom panel")
            << TWO_SCREENS << QPoint(3000, 1420) << none << QPoint(2810, 1166);
        QTest::newRow("second screen, at its left end")
            << TWO_SCREENS << QPoint(1925, 1420) << none << QPoint(1920, 1166);
        QTest::newRow("first screen, top panel")
            << TWO_SCREENS << QPoint(1900, 16) << none << QPoint(1540, 36);
        QTest::newRow("a point on no screen goes to the nearest")
            << TWO_SCREENS << QPoint(1000, 1200) << none << QPoint(810, 846);

        // A host that says nothing of the click: the corner of the primary screen at the end of
        // the panel that reserves room, top right where none does.
        QTest::newRow("no point, top panel") << TOP_PANEL << QPoint() << none << QPoint(1536, 36);
        QTest::newRow("no point, bottom panel")
            << BOTTOM_PANEL << QPoint() << none << QPoint(1536, 802);
        QTest::newRow("no point, left panel") << LEFT_PANEL << QPoint() << none << QPoint(52, 846);
        QTest::newRow("no point, right panel")
            << RIGHT_PANEL << QPoint() << none << QPoint(1488, 846);
        QTest::newRow("no point, nothing reserved")
            << NOTHING_RESERVED << QPoint() << none << QPoint(1536, 4);
        QTest::newRow("no point, two screens")
            << TWO_SCREENS << QPoint() << none << QPoint(1536, 36);
        QTest::newRow("no point, no screens") << Screens() << QPoint() << none << QPoint(0, 0);
        QTest::newRow("no point, a screen smaller than the dashboard")
            << oneScreen(QRect(0, 0, 320, 200)) << QPoint() << none << QPoint(0, 0);
    }

    void place() {
        QFETCH(Screens, screens);
        QFETCH(QPoint, point);
        QFETCH(std::optional<QRect>, item);
        QFETCH(QPoint, expected);
        const PanelPlacement placement(screens, PANEL);
        const QPoint corner = placement.place(point, item);
        QCOMPARE(corner, expected);
        if (screens.isEmpty() || point.isNull()) {
            return;
        }
        // Inside the free area of one screen, and clear of the icon that was clicked.
        const QRect panel(corner, PANEL);
        const auto inside = std::count_if(screens.begin(), screens.end(), [&](const auto& screen) {
            return screen.available.contains(panel);
        });
        QCOMPARE(inside, 1);
        if (item && item->isValid()) {
            QVERIFY(!panel.intersects(*item));
        }
        QVERIFY(!panel.contains(point));
    }

    void edges_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("edge");
        using E = PanelPlacement::Edge;
        QTest::newRow("above the area") << QPoint(800, 31) << int(E::top);
        QTest::newRow("in the top strip") << QPoint(800, 32 + 63) << int(E::top);
        QTest::newRow("below the top strip") << QPoint(800, 32 + 64) << int(E::none);
        QTest::newRow("below the area") << QPoint(800, 1080) << int(E::bottom);
        QTest::newRow("in the bottom strip") << QPoint(800, 1079 - 63) << int(E::bottom);
        QTest::newRow("left of the area") << QPoint(-1, 500) << int(E::left);
        QTest::newRow("in the right strip") << QPoint(1919 - 10, 500) << int(E::right);
        QTest::newRow("outside both: above wins") << QPoint(-5, 10) << int(E::top);
        QTest::newRow("top left corner: the top strip first") << QPoint(3, 50) << int(E::top);
        QTest::newRow("bottom left corner: the bottom strip first")
            << QPoint(0, 1070) << int(E::bottom);
        QTest::newRow("in the left strip") << QPoint(3, 500) << int(E::left);
    }
    void edges() {
        QFETCH(QPoint, point);
        QFETCH(int, edge);
        QCOMPARE(int(PanelPlacement::edgeAt(point, QRect(0, 32, 1920, 1048))), edge);
    }
};

QTEST_GUILESS_MAIN(TestPanelPlacement)
#include "tst_panelplacement.moc"
