#pragma once

#include <QString>

// Explanatory texts mark bold spans with pairs of double asterisks. Nothing else in them is
// interpreted: the text is escaped first, and its spaces and line breaks are kept as they are.
namespace InlineEmphasis {

QString toRichText(const QString& text);
// The text as a reader sees it, without the markers.
QString plainText(const QString& text);

} // namespace InlineEmphasis
