/*
 * Compares a drawn picture with a stored PNG pixel by pixel and puts the outcome into words.
 * mismatch() leads: it writes the snapshot, then either renews the reference or loads it, checks
 * the sizes, counts the differing pixels and, beyond the tolerances, saves the picture that
 * difference() paints. An empty result means a match or a renewed reference. Pixels are read as
 * 32-bit QRgb, so images pass through comparable() first.
 */
#include "ReferenceImage.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>

namespace {

// A pixel counts as differing when a channel is off by more than 8. A single channel off by more
// than 48 fails the picture, however few pixels differ.
constexpr int CHANNEL_TOLERANCE = 8;
constexpr int LARGEST_TOLERATED = 48;
// Of every thousand pixels.
constexpr qint64 DIFFERING_PER_THOUSAND = 1;

struct Comparison {
    qint64 differing = 0;
    int largest = 0;
};

// The widest gap among the four channels, not their sum: red off by 2 and green by 30 gives 30.
int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// Both in one format, without the device pixel ratio, which a PNG does not keep.
QImage comparable(const QImage& image) {
    // This format holds each pixel as one QRgb, which the casts in compare() and difference() rely
    // on.
    QImage converted = image.convertToFormat(QImage::Format_ARGB32);
    converted.setDevicePixelRatio(1);
    return converted;
}

// Both images must have the same size, since the reference alone sets the bounds of the loops.
Comparison compare(const QImage& reference, const QImage& picture) {
    Comparison result;
    for (int y = 0; y < reference.height(); ++y) {
        const auto* expected = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        const auto* actual = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < reference.width(); ++x) {
            const int distance = channelDistance(expected[x], actual[x]);
            // Taken from every pixel, including those within the tolerance, so it can be above
            // zero while differing is 0.
            result.largest = std::max(result.largest, distance);
            result.differing += distance > CHANNEL_TOLERANCE ? 1 : 0;
        }
    }
    return result;
}

enum class Compression { quick, smallest };

// A reference is kept in the repository, so it is written as small as zlib can; a snapshot only
// for a look, so quickly.
bool write(const QImage& image, const QString& path, Compression compression) {
    if (!QDir().mkpath(QFileInfo(path).path())) {
        return false;
    }
    QImageWriter writer(path, "png");
    // For PNG, Qt turns a low quality into strong compression and a high one into little; the
    // pixels are lossless either way.
    writer.setQuality(compression == Compression::smallest ? 0 : 90);
    return writer.write(image);
}

} // namespace

QImage ReferenceImage::difference(const QImage& reference, const QImage& picture) {
    const QImage expected = comparable(reference);
    const QImage actual = comparable(picture);
    QImage shown(expected.size(), QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* to = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            if (channelDistance(from[x], to[x]) > CHANNEL_TOLERANCE) {
                out[x] = qRgb(255, 0, 0);
            } else {
                // The reference's grey level over white, faded so that the red stands out.
                const int grey = qGray(from[x]) * qAlpha(from[x]) / 255 + 255 - qAlpha(from[x]);
                // Squeezes 0 to 255 into 160 to 255: black becomes 160, 128 becomes 207 and white
                // stays 255. A fully transparent pixel counts as white.
                const int faded = 160 + grey * 95 / 255;
                out[x] = qRgb(faded, faded, faded);
            }
        }
    }
    return shown;
}

QString ReferenceImage::mismatch(const QImage& picture, const QString& references,
                                 const QString& snapshots, const QString& name) {
    const QString snapshot = snapshots + QLatin1Char('/') + name + QStringLiteral(".png");
    const QString reference = references + QLatin1Char('/') + name + QStringLiteral(".png");
    const QString differencePath =
        snapshots + QLatin1Char('/') + name + QStringLiteral("-difference.png");
    // Removed first, so that a difference picture from an earlier run does not remain beside a
    // snapshot that now matches.
    QFile::remove(differencePath);
    if (picture.isNull()) {
        return name + QStringLiteral(": no picture was drawn");
    }
    // Written before anything is compared, so the snapshot is there to look at when the reference
    // is absent or has another size.
    if (!write(picture, snapshot, Compression::quick)) {
        return QStringLiteral("cannot write the snapshot ") + snapshot;
    }
    // Returns before any comparison, so with this set a picture passes whatever it shows, as long
    // as it can be written.
    if (qEnvironmentVariable("PELLUM_RENEW_REFERENCES") == QLatin1String("1")) {
        return write(comparable(picture), reference, Compression::smallest)
                   ? QString()
                   : QStringLiteral("cannot write the reference ") + reference;
    }
    const QImage expected(reference);
    if (expected.isNull()) {
        return QStringLiteral("no reference %1 for the snapshot %2 (make it with "
                              "PELLUM_RENEW_REFERENCES=1)")
            .arg(reference, snapshot);
    }
    const QImage actual = comparable(picture);
    // compare() would read past the end of a smaller picture, so unequal sizes end here.
    if (expected.size() != actual.size()) {
        return QStringLiteral("%1 is %2×%3 pixels, its reference %4 %5×%6")
            .arg(snapshot)
            .arg(actual.width())
            .arg(actual.height())
            .arg(reference)
            .arg(expected.width())
            .arg(expected.height());
    }
    const QImage comparableReference = comparable(expected);
    const Comparison result = compare(comparableReference, actual);
    const qint64 pixels = qint64(actual.width()) * actual.height();
    // Multiplied out to stay in whole numbers: 1280×800 is 1,024,000 pixels, so up to 1024 may
    // differ. Below 1000 pixels none may.
    if (result.largest <= LARGEST_TOLERATED &&
        result.differing * 1000 <= pixels * DIFFERING_PER_THOUSAND) {
        return {};
    }
    write(difference(comparableReference, actual), differencePath, Compression::quick);
    return QStringLiteral("%1 differs from its reference %2 in %3 of %4 pixels (by up to %5 of "
                          "255); the difference is in %6")
        .arg(snapshot, reference)
        .arg(result.differing)
        .arg(pixels)
        .arg(result.largest)
        .arg(differencePath);
}
