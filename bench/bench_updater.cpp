// What an update costs on the user's machine: reading a feed, verifying a release-sized
// archive's signature and unpacking it with every path checked.
#include "Appcast.h"
#include "ArchiveExtractor.h"
#include "UpdateSignature.h"
#include "UpdateTestSupport.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace UpdateTestSupport;

namespace {

// About the size of a release: a 1 MiB program that xz packs to roughly 400 KiB, and a few files.
QByteArray releaseLikeArchive() {
    QByteArray program(1024 * 1024, 0);
    // The fixed seed gives the same bytes on every run, so timings of different builds are taken
    // over one and the same program.
    QRandomGenerator random(7);
    // One random byte is followed by two zeros: indexes 0, 3, 6 and so on to 1048575, which makes
    // 349526 bytes that cannot be compressed and leaves the rest to pack away.
    for (qsizetype i = 0; i < program.size(); i += 3) {
        program[i] = char(random.bounded(256));
    }
    QList<Entry> extra;
    for (int i = 0; i < 8; ++i) {
        // Each file repeats one letter, 'a' to 'h', so the eight add paths to unpack but hardly
        // any compressed size.
        extra << file(QStringLiteral("share/doc/pellum/file-%1").arg(i),
                      QByteArray(4096, char('a' + i)));
    }
    return releaseArchive(QStringLiteral("0.2.0"), QStringLiteral("2"), program, extra);
}

void parseFeed(benchmark::State& state) {
    QList<FeedItem> items;
    for (int i = 1; i <= state.range(0); ++i) {
        items.append({QString::number(i), QStringLiteral("0.%1.0").arg(i),
                      QStringLiteral("pellum-%1.tar.xz").arg(i), 400000, QByteArray(64, 's'),
                      QString(),
                      QStringLiteral("<h2>Pellum 0.%1.0</h2><ul><li>faster</li></ul>").arg(i)});
    }
    // The feed is built before the loop, so only the parsing is timed.
    const QByteArray document = feed(items);
    const QUrl url(QStringLiteral("https://pellum.example/appcast.xml"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Appcast::parse(document, url));
    }
    state.SetBytesProcessed(state.iterations() * document.size());
}
// One item against fifty shows how the cost grows with the length of the feed.
BENCHMARK(parseFeed)->Arg(1)->Arg(50);

void verifyArchive(benchmark::State& state) {
    const KeyPair keys = makeKeys();
    QTemporaryDir dir;
    const QByteArray archive = releaseLikeArchive();
    writeFile(dir.filePath(QStringLiteral("a.tar.xz")), archive);
    // The signature covers the very bytes written to the file, and the loop checks it with the
    // public half of the same pair.
    const QByteArray signature = sign(archive, keys.secretKey);
    for (auto _ : state) {
        benchmark::DoNotOptimize(UpdateSignature::verifyFile(
            dir.filePath(QStringLiteral("a.tar.xz")), signature, keys.publicKey));
    }
    state.SetBytesProcessed(state.iterations() * archive.size());
}
BENCHMARK(verifyArchive)->Unit(benchmark::kMillisecond);

void extractArchive(benchmark::State& state) {
    QTemporaryDir dir;
    const QByteArray archive = releaseLikeArchive();
    writeFile(dir.filePath(QStringLiteral("a.tar.xz")), archive);
    int round = 0;
    for (auto _ : state) {
        // A new name each round, tree-0, tree-1 and so on, keeps an extraction from meeting the
        // files of the one before.
        const QString tree = dir.filePath(QStringLiteral("tree-%1").arg(round++));
        benchmark::DoNotOptimize(
            ArchiveExtractor::extract(dir.filePath(QStringLiteral("a.tar.xz")), tree));
        // Deleting the tree is left out of the timing, yet done every round so that the trees
        // don't pile up on the disk.
        state.PauseTiming();
        QDir(tree).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["archive_bytes"] = double(archive.size());
}
BENCHMARK(extractArchive)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
