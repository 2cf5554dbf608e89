#include "InlineEmphasis.h"

#include <QStringList>

namespace {

const QString MARKER = QStringLiteral("**");

} // namespace

namespace InlineEmphasis {

QString toRichText(const QString& text) {
    const QStringList pieces = text.split(MARKER);
    QString html = QStringLiteral("<div style=\"white-space: pre-wrap\">");
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Odd pieces lie between an opening and a closing marker; a marker without its partner
        // is shown as it is.
        const bool closed = i + 1 < pieces.size() || i % 2 == 0;
        QString piece =
            pieces[i].toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        if (i % 2 == 1 && closed) {
            html += QStringLiteral("<b>") + piece + QStringLiteral("</b>");
        } else if (i % 2 == 1) {
            html += MARKER + piece;
        } else {
            html += piece;
        }
    }
    return html + QStringLiteral("</div>");
}

QString plainText(const QString& text) {
    const QStringList pieces = text.split(MARKER);
    QString plain;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 1 && i + 1 == pieces.size()) {
            plain += MARKER;
        }
        plain += pieces[i];
    }
    return plain;
}

} // namespace InlineEmphasis
