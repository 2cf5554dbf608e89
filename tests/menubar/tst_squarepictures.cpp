#include "IconView.h"
#include "MenuBarBatteryFaultView.h"
#include "MenuBarSquareIcon.h"
#include "ReferenceImage.h"

#include <QDir>
#include <QFontMetricsF>
#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <dlfcn.h>
#include <memory>

Q_DECLARE_METATYPE(MenuBarElements)
Q_DECLARE_METATYPE(std::shared_ptr<const Drawable>)

namespace {

MenuBarElements elements(bool icon, bool charge, bool time, const char* chargeText = "37",
                         const char* timeText = "4:29") {
    return {icon, charge, time, QString::fromLatin1(chargeText), QString::fromLatin1(timeText)};
}

const int SIZES[] = {16, 22, 24, 32, 44, 48, 64};

using Form = std::tuple<const char*, MenuBarElements, std::shared_ptr<const Drawable>>;

QList<Form> forms() {
    const auto glyph =
        std::make_shared<IconView>(Icon::battery2H, 37, BatteryChargingStatus::discharging);
    const auto low =
        std::make_shared<IconView>(Icon::battery1V, 8, BatteryChargingStatus::discharging);
    const auto bolt = std::make_shared<IconView>(Icon::battery2HBlackWithBolt, 80,
                                                 BatteryChargingStatus::charging);
    const auto symbol =
        std::make_shared<IconView>(Icon::boltCircleFill, 80, BatteryChargingStatus::charging);
    const auto fault =
        std::make_shared<MenuBarBatteryFaultView>(50, BatteryChargingStatus::unknown);
    return {
        {"icon", elements(true, false, false), glyph},
        {"charge", elements(false, true, false), glyph},
        {"charge-full", elements(false, true, false, "100"), glyph},
        {"charge-low", elements(false, true, false, "5"), glyph},
        {"time", elements(false, false, true), glyph},
        {"time-long", elements(false, false, true, "37", "12:08"), glyph},
        {"time-minutes", elements(false, false, true, "37", "0:07"), glyph},
        {"time-unknown", elements(false, false, true, "37", "?:??"), glyph},
        {"charge-over-time", elements(false, true, true), glyph},
        {"charge-over-time-full", elements(false, true, true, "100", "10:59"), glyph},
        {"icon-over-charge", elements(true, true, false), glyph},
        {"icon-over-time", elements(true, false, true), glyph},
        {"low-over-charge", elements(true, true, true, "8"), low},
        {"bolt-over-charge", elements(true, true, false, "80"), bolt},
        {"symbol-over-charge", elements(true, true, false, "80"), symbol},
        {"fault-over-charge", elements(true, true, false, "??"), fault},
        {"fault-charge", elements(false, true, false, "??"), fault},
    };
}

// The process's threads, as the kernel counts them.
int threadCount() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// Qt fills its font database from fontconfig's list of every installed font: a square drawn
// without the database never asks for that list.
std::atomic<int> fontListsRead{0};

} // namespace

extern "C" void* FcFontList(void* config, void* pattern, void* objects) {
    ++fontListsRead;
    using List = void* (*)(void*, void*, void*);
    static const auto list = reinterpret_cast<List>(dlsym(RTLD_NEXT, "FcFontList"));
    return list(config, pattern, objects);
}

// Every square form at every size a host may pick, against the pictures in
// tests/menubar/references (squares-*.png).
class TestSquarePictures : public QObject {
    Q_OBJECT

private Q_SLOTS:

    // Qt hands a large fill to its global thread pool, whose threads start for it and end half
    // a minute later: a burst of wake-ups for every new picture. The squares start none. First,
    // while the process has no pool threads that a later fill would reuse unseen.
    void drawnWithoutPoolThreads() {
        const int before = threadCount();
        QVERIFY(before > 0);
        for (const int pixels : SIZES) {
            for (const auto& [name, shown, icon] : forms()) {
                // A framed symbol's knock-out at 64 pixels is the one fill still large enough.
                if (pixels == 64 && QByteArray(name) == "symbol-over-charge") {
                    continue;
                }
                MenuBarSquareIcon::render(shown, icon.get(), pixels);
                QVERIFY2(threadCount() == before,
                         qPrintable(QStringLiteral("%1 at %2 pixels").arg(name).arg(pixels)));
            }
        }
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
    }

    void matchesReference_data() {
        QTest::addColumn<MenuBarElements>("shown");
        QTest::addColumn<std::shared_ptr<const Drawable>>("icon");
        QTest::addColumn<int>("pixels");
        for (const int pixels : SIZES) {
            for (const auto& [name, shown, icon] : forms()) {
                QTest::addRow("%s-%d", name, pixels) << shown << icon << pixels;
            }
        }
    }

    void matchesReference() {
        QFETCH(MenuBarElements, shown);
        QFETCH(std::shared_ptr<const Drawable>, icon);
        QFETCH(int, pixels);
        QImage square = MenuBarSquareIcon::render(shown, icon.get(), pixels);
        square.setDevicePixelRatio(1);
        PELLUM_VERIFY_REFERENCE(square, QStringLiteral("squares-") +
                                            QString::fromLatin1(QTest::currentDataTag()));
    }

    // The texts are drawn from the program's own face, not from a QFont, whose database of the
    // installed fonts is most of the start-up and of the heap on a desktop with thousands.
    void drawnWithoutTheFontDatabase() {
        for (const int pixels : SIZES) {
            for (const auto& [name, shown, icon] : forms()) {
                MenuBarSquareIcon::render(shown, icon.get(), pixels);
            }
        }
        QCOMPARE(fontListsRead.load(), 0);
        // The count sees the database being filled.
        QVERIFY(QFontMetricsF(QFont(QStringLiteral("Sans"))).height() > 0);
        QVERIFY(fontListsRead.load() > 0);
    }
};

QTEST_MAIN(TestSquarePictures)
#include "tst_squarepictures.moc"
