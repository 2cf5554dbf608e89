#pragma once

#include <QString>
#include <optional>
#include <vector>

// How one symbol name is drawn from the embedded pictogram files, on a square canvas.
struct SymbolRecipe {
    enum class Kind {
        plain,   // the file as it is
        framed,  // a frame file with the glyph file centred in it
        stacked, // the glyph file over the second file, both reduced
        badged,  // the glyph file reduced to the top left, the badge file at the bottom right
    };

    QString name;
    Kind kind = Kind::plain;
    QString glyph;
    // The frame (framed), the lower picture (stacked) or the badge (badged).
    QString second;
    // The glyph's size as a share of the canvas (framed, stacked) or the badge's (badged).
    double scale = 1.0;
    // A stroke width for the glyph file, in its own units, replacing the file's.
    std::optional<double> strokeWidth;
    // framed: the glyph is cut out of the frame instead of drawn over it.
    bool knockOut = false;
    // badged: the body's size as a share of the canvas. stacked: the distance of each picture's
    // centre from the canvas' centre, as a share of the canvas.
    double secondaryScale = 0.0;
};

// Every symbol name the program draws, in no particular order.
const std::vector<SymbolRecipe>& symbolRecipes();
