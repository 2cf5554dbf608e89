/*
 * Times the About page, its icon and the acknowledgements sheet as Google Benchmark cases. Each
 * case builds its object anew inside the loop, so construction and destruction count towards the
 * figure unless the clock is paused. The sheet is measured to its first frame and also in shorter
 * stretches (build alone, build and show, one notice's import and its layout), so a change in the
 * whole can be traced to a stage.
 */
#include "AcknowledgementsView.h"
#include "AppIconView.h"
#include "NoticeTextView.h"
#include "SettingsAboutView.h"
#include "UrlOpener.h"

#include <QApplication>
#include <QImage>
#include <QUrl>
#include <benchmark/benchmark.h>

// The About page to its first frame (its icon drawn with the shadows), and the acknowledgements
// sheet from the click to its first frame: the three notices read, rendered from Markdown and
// laid out at the sheet's width.
namespace {

// Answers as if the link had been opened, so no run can start a browser.
class NoOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl&) override { return true; }
};

void BM_AboutPageToFirstFrame(benchmark::State& state) {
    NoOpener opener;
    // 500 by 500 logical points at ratio 2 make 1000 by 1000 pixels. The image is allocated once,
    // outside the loop, to keep that cost out of the figure.
    QImage frame(QSize(500, 500) * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    for (auto _ : state) {
        SettingsAboutView page(opener, AcknowledgementsView::embeddedNotices());
        page.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_AboutPageToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_IconWithShadows(benchmark::State& state) {
    for (auto _ : state) {
        AppIconView icon; // draws afresh: the image is kept per view
        benchmark::DoNotOptimize(icon.image(2).constBits());
    }
}
BENCHMARK(BM_IconWithShadows)->Unit(benchmark::kMillisecond);

void BM_SheetToFirstFrame(benchmark::State& state) {
    NoOpener opener;
    QImage frame(QSize(600, 400) * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    for (auto _ : state) {
        AcknowledgementsView sheet(opener, AcknowledgementsView::embeddedNotices());
        sheet.show();
        // Handles the events that showing the sheet has queued, before the explicit render.
        // BM_SheetShow stops after this step, so the gap between the two figures is roughly the
        // render.
        QApplication::processEvents();
        sheet.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_SheetToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_StatusItemNoticeImport(benchmark::State& state) {
    NoOpener opener;
    // Loaded before the loop: only turning the text into a view is timed.
    const QString text = AcknowledgementsView::loadNoticeText(
        AcknowledgementsView::embeddedNotices(), QStringLiteral("status-item"));
    for (auto _ : state) {
        NoticeTextView notice(text, opener);
        benchmark::DoNotOptimize(&notice);
    }
}
BENCHMARK(BM_StatusItemNoticeImport)->Unit(benchmark::kMillisecond);

void BM_StatusItemNoticeLayout(benchmark::State& state) {
    NoOpener opener;
    const QString text = AcknowledgementsView::loadNoticeText(
        AcknowledgementsView::embeddedNotices(), QStringLiteral("status-item"));
    for (auto _ : state) {
        // Building the view is left out of the time. Each pass still needs a new one, or a layout
        // kept from the pass before could answer the height at once.
        state.PauseTiming();
        NoticeTextView notice(text, opener);
        state.ResumeTiming();
        benchmark::DoNotOptimize(notice.heightForWidth(545));
    }
}
BENCHMARK(BM_StatusItemNoticeLayout)->Unit(benchmark::kMillisecond);

void BM_SheetBuild(benchmark::State& state) {
    NoOpener opener;
    for (auto _ : state) {
        AcknowledgementsView sheet(opener, AcknowledgementsView::embeddedNotices());
        benchmark::DoNotOptimize(&sheet);
    }
}
BENCHMARK(BM_SheetBuild)->Unit(benchmark::kMillisecond);

void BM_SheetShow(benchmark::State& state) {
    NoOpener opener;
    for (auto _ : state) {
        AcknowledgementsView sheet(opener, AcknowledgementsView::embeddedNotices());
        sheet.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&sheet);
    }
}
BENCHMARK(BM_SheetShow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, whose constructor picks the platform plugin. It replaces any
    // value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
