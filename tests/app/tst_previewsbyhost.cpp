#include "AppFixture.h"
#include "FakePanelHost.h"
#include "LinuxStatusItem.h"
#include "MenuBarHostFormView.h"
#include "PrivateSessionBus.h"
#include "SettingsMBIMainView.h"
#include "SettingsMBIMockupView.h"
#include "SettingsMBISectionView.h"
#include "SettingsMBISelectedMockupView.h"
#include "SettingsWindow.h"
#include "StatusNotifierItem.h"
#include "StatusNotifierTypes.h"
#include "TrayIconStatusItem.h"

#include <QDBusArgument>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QSystemTrayIcon>
#include <QTest>

Q_DECLARE_METATYPE(StatusItemForm)

namespace {

constexpr const char* ITEM_INTERFACE = "org.kde.StatusNotifierItem";
// The light panel's foreground, which a recolouring host draws the symbolic icon and label in.
const QColor PANEL_INK(0x2E, 0x34, 0x36);

// A mask of the symbolic icon, as a host draws it: filtered to the icon's size and filled.
QImage filled(const QImage& mask, int pixels, const QColor& colour) {
    QImage scaled = mask.convertToFormat(QImage::Format_ARGB32)
                        .scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < scaled.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x) {
            row[x] = qRgba(colour.red(), colour.green(), colour.blue(), qAlpha(row[x]));
        }
    }
    return scaled;
}

// A picture of the protocol's a(iiay): A, R, G, B bytes per pixel.
QImage imageOf(const StatusNotifierImage& pixmap) {
    QImage image(pixmap.width, pixmap.height, QImage::Format_ARGB32);
    const auto* bytes = reinterpret_cast<const uchar*>(pixmap.pixels.constData());
    for (int y = 0; y < pixmap.height; ++y) {
        for (int x = 0; x < pixmap.width; ++x) {
            const uchar* pixel = bytes + 4 * (y * pixmap.width + x);
            image.setPixel(x, y, qRgba(pixel[1], pixel[2], pixel[3], pixel[0]));
        }
    }
    return image;
}

// Each pixel as a block of factor × factor.
QImage magnified(const QImage& image, int factor) {
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// The menu bar icon page's previews beside the status item as the desktop's host shows it: for
// each kind of host, each state and every choice of ticks, the preview draws the picture that
// the item publishes to that host, where the preview puts the item. The item's picture is taken
// from what the host reads (the bus, or the tray icon) and drawn as the host draws it.
class PreviewsByHostTest : public QObject {
    Q_OBJECT

    // The preview of that state's section on the settings window's menu bar icon page.
    static SettingsMBIMockupView* previewOf(SettingsWindow& window, BatteryChargingStatus state) {
        auto* page = window.findChild<SettingsMBIMainView*>();
        if (page == nullptr) {
            return nullptr;
        }
        SettingsMBISectionView* section =
            state == BatteryChargingStatus::discharging ? page->dischargingSection()
            : state == BatteryChargingStatus::charging  ? page->chargingSection()
                                                        : page->chargedSection();
        return section->preview()->mockup();
    }

    // The strip with the host's picture of the item on it, as the preview should look.
    static QImage expectedPreview(const QString& host, LinuxStatusItem& item,
                                  QDBusConnection& reader, const SettingsMBIMockupView& preview) {
        QImage expected(200, 60, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QSvgRenderer(QStringLiteral(":/images/mockupMenuBarPreview.light.svg"))
            .render(&painter, QRectF(0, 0, 200, 60));
        const auto property = [&](const char* name) {
            return PrivateSessionBus::property(reader, item.statusNotifierItem().serviceName(),
                                               "/StatusNotifierItem", ITEM_INTERFACE,
                                               QString::fromLatin1(name));
        };
        if (host.isEmpty()) {
            // The tray's 22 pixel cell, at two points per pixel.
            const QImage square =
                item.trayIconItem().trayIcon()->icon().pixmap(QSize(44, 44)).toImage();
            painter.drawImage(QPoint(73, 1), square);
        } else if (host == "gnome-shell") {
            // The symbolic icon (none without the icon element) at 16 pixels, then the label 2
            // pixels on, in the bar's foreground, both centred on the line the preview puts the
            // item on.
            QFile svg(property("IconThemePath").toString() + "/" + property("IconName").toString() +
                      ".svg");
            if (!svg.open(QIODevice::ReadOnly)) {
                return {};
            }
            const QString text = QString::fromUtf8(svg.readAll());
            const QRectF at = preview.itemRect();
            const QPoint icon(qRound(at.x()), 15);
            const QRegularExpression masks(
                "<mask id=\"(ink|alert)\"[^>]*><image [^>]*base64,([^\"]+)\"");
            for (auto match = masks.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch part = match.next();
                const QImage mask =
                    QImage::fromData(QByteArray::fromBase64(part.captured(2).toLatin1()), "PNG");
                // The host puts its foreground in every shape but the error one.
                const QColor colour =
                    part.captured(1) == "ink" ? PANEL_INK : QColor(0xFF, 0x3B, 0x30);
                painter.drawImage(icon, filled(mask, 16, colour));
            }
            const QString label = property("XAyatanaLabel").toString();
            const QFont font = preview.itemView().labelFont();
            const QFontMetricsF metrics(font);
            painter.setFont(font);
            painter.setPen(PANEL_INK);
            painter.drawText(QPointF(at.x() + 18, 23 - metrics.height() / 2 + metrics.ascent()),
                             label);
        } else {
            const auto pixmaps =
                qdbus_cast<StatusNotifierImageList>(property("IconPixmap").value<QDBusArgument>());
            const auto ofWidth = [&](int width) {
                for (const StatusNotifierImage& pixmap : pixmaps) {
                    if (pixmap.width == width) {
                        return imageOf(pixmap);
                    }
                }
                return QImage();
            };
            if (host == "waybar") {
                // waybar draws the largest pixmap it is given, shrunk to its 16 pixel cell (as
                // measured); each pixel two points across.
                int largest = 0;
                for (const StatusNotifierImage& pixmap : pixmaps) {
                    largest = std::max(largest, pixmap.width);
                }
                const QImage drawn = ofWidth(largest).scaled(16, 16, Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation);
                painter.drawImage(QPoint(79, 7), magnified(drawn, 2));
            } else {
                // The other panels draw the square for their 22 pixel cell (lxqt-panel the one
                // that covers it, xfce4-panel the largest shrunk to it: the same layout); at
                // two points per pixel, the 44 pixel square.
                painter.drawImage(QPoint(73, 1), ofWidth(44));
            }
        }
        painter.end();
        return expected;
    }

    // Where two pictures differ, away from the strip's rounded corners; empty where they match.
    static QString difference(const QImage& shown, const QImage& expected) {
        const QImage a = shown.convertToFormat(QImage::Format_ARGB32);
        const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
        if (a.size() != b.size()) {
            return QStringLiteral("sizes differ");
        }
        int differing = 0;
        QPoint first;
        for (int y = 0; y < 46; ++y) {
            for (int x = 8; x < 192; ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                const int distance =
                    std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
                if (distance > 2 && differing++ == 0) {
                    first = QPoint(x, y);
                }
            }
        }
        return differing == 0 ? QString()
                              : QStringLiteral("%1 pixels differ, the first at %2, %3")
                                    .arg(differing)
                                    .arg(first.x())
                                    .arg(first.y());
    }

    // The battery in the state, at the state's sample values.
    static void putBatteryIn(AppFixture& fixture, BatteryChargingStatus state) {
        const bool charging = state == BatteryChargingStatus::charging;
        const bool charged = state == BatteryChargingStatus::charged;
        fixture.battery->set("ExternalConnected", charging || charged);
        fixture.battery->set("IsCharging", charging);
        fixture.battery->set("FullyCharged", charged);
        fixture.battery->set("CurrentCapacity", qint64(charged ? 100 : charging ? 78 : 37));
        fixture.battery->set("TimeRemaining", qint64(charging ? 52 : 269));
        fixture.powerSources->sources = {FakePowerSourceListing::internalBattery(
            charging || charged ? 0 : 269, charging ? 52 : 0)};
        fixture.provider->updatePeriodicData();
    }

private Q_SLOTS:
    void initTestCase() { registerStatusNotifierTypes(); }

    void previewIsTheItemsPicture_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<StatusItemForm>("form");
        QTest::addColumn<int>("cell");
        QTest::newRow("square, xfce4-panel") << "xfce4-panel" << StatusItemForm::square << 22;
        QTest::newRow("square, lxqt-panel") << "lxqt-panel" << StatusItemForm::square << 22;
        QTest::newRow("16 px square, waybar") << "waybar" << StatusItemForm::square << 16;
        QTest::newRow("label, gnome-shell")
            << "gnome-shell" << StatusItemForm::symbolicIconWithLabel << 16;
        QTest::newRow("XEmbed tray, no watcher") << QString() << StatusItemForm::trayIcon << 22;
    }

    void previewIsTheItemsPicture() {
        QFETCH(QString, host);
        QFETCH(StatusItemForm, form);
        QFETCH(int, cell);
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakePanelHost panelHost;
        if (!host.isEmpty()) {
            QVERIFY2(panelHost.start(host, bus.address()), qPrintable(panelHost.error()));
        }
        QDBusConnection reader = bus.connect("reader");
        AppFixture fixture;
        LinuxStatusItem& item = fixture.attach(
            std::make_unique<LinuxStatusItem>(bus.connect("pellum"), fixture.log.logger()));
        // Once the host is known (the form every host can show comes first).
        QTRY_VERIFY(host.isEmpty() ||
                    item.statusNotifierItem().host() != StatusNotifierItem::Host::unknown);
        QCOMPARE(item.hostForm(), form);
        QCOMPARE(item.hostCellPixels(), cell);
        SettingsWindow& window = fixture.windows().settingsWindow();
        window.open();

        const QString dir = QStringLiteral(PELLUM_SNAPSHOT_DIR "/previews-by-host");
        QVERIFY(QDir().mkpath(dir));
        const std::pair<BatteryChargingStatus, const char*> states[] = {
            {BatteryChargingStatus::discharging, "Discharging"},
            {BatteryChargingStatus::charging, "Charging"},
            {BatteryChargingStatus::charged, "Charged"}};
        for (const auto& [state, keys] : states) {
            putBatteryIn(fixture, state);
            QCOMPARE(fixture.provider->data().chargingStatus(), state);
            for (int ticks = 0; ticks < 8; ++ticks) {
                const bool icon = ticks & 1;
                const bool charge = ticks & 2;
                const bool time = ticks & 4;
                auto& suite = fixture.preferences.suite();
                suite.setBoolean(QStringLiteral("showIconWhen%1").arg(keys), icon);
                suite.setBoolean(QStringLiteral("showChargeWhen%1").arg(keys), charge);
                suite.setBoolean(QStringLiteral("showTimeWhen%1").arg(keys), time);
                SettingsMBIMockupView* preview = previewOf(window, state);
                QVERIFY(preview != nullptr);
                QCOMPARE(preview->itemRect().center(), QPointF(95, 23));
                QCOMPARE(preview->itemView().form(), form);
                const QString name = QStringLiteral("%1-%2-%3%4%5")
                                         .arg(host.isEmpty() ? QStringLiteral("tray") : host)
                                         .arg(QString::fromLatin1(keys).toLower())
                                         .arg(icon ? "i" : "")
                                         .arg(charge ? "c" : "")
                                         .arg(time ? "t" : "");
                // The item publishes after the events at hand.
                QString differs;
                QTRY_VERIFY2((differs = difference(preview->grab().toImage(),
                                                   expectedPreview(host, item, reader, *preview)))
                                 .isEmpty(),
                             qPrintable(name + ": " + differs));
                QVERIFY(preview->grab().toImage().save(dir + "/" + name + ".png"));
            }
        }
    }
};

QTEST_MAIN(PreviewsByHostTest)
#include "tst_previewsbyhost.moc"
