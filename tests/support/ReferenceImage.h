#pragma once

#include <QImage>
#include <QString>

// Pictures compared with the reference images kept in the repository, beside each layer's
// tests in references/. The picture is always written to the build tree's snapshots folder for
// a person to look at; when it does not match, a difference image goes beside it: the reference
// faded to grey, with each pixel that differs in red.
//
// The fonts are pinned for every test (cmake/run-test.sh), so the pictures are the same on every
// machine but for rounding in the raster engine's processor-specific paths: a pixel differs when
// one of its channels is off by more than 8 of 255, and a picture matches while no pixel is off
// by more than 48 and at most 0.1 % of its pixels differ.
//
// With PELLUM_RENEW_REFERENCES=1 in the environment the references are written anew from the
// pictures instead (./scripts/run-tests -L snapshots, then review the changed PNGs with git).
namespace ReferenceImage {

// Empty when the picture matches its reference references/<name>.png, else what differs and
// where the pictures are. The snapshot goes to snapshots/<name>.png.
QString mismatch(const QImage& picture, const QString& references, const QString& snapshots,
                 const QString& name);

// The difference image of two pictures of one size.
QImage difference(const QImage& reference, const QImage& picture);

} // namespace ReferenceImage

// Fails the test when the picture does not match the reference of that name in the test's own
// references folder.
#define PELLUM_VERIFY_REFERENCE(picture, name)                                                     \
    do {                                                                                           \
        const QString pellumMismatch_ =                                                            \
            ReferenceImage::mismatch((picture), QStringLiteral(PELLUM_REFERENCE_DIR),              \
                                     QStringLiteral(PELLUM_REFERENCE_SNAPSHOTS), (name));          \
        QVERIFY2(pellumMismatch_.isEmpty(), qPrintable(pellumMismatch_));                          \
    } while (false)
