#include "NoticeTextView.h"

#include "SystemColors.h"
#include "TextStyles.h"
#include "UrlOpener.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>
#include <cmath>

NoticeTextView::NoticeTextView(const QString& markdown, UrlOpener& opener, QWidget* parent)
    : QTextBrowser(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFocusPolicy(Qt::StrongFocus);
    // The sheet's background shows through.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    setPalette(colours);
    document()->setDocumentMargin(0);
    document()->setDefaultFont(TextStyles::settingsFontRegular12());
    document()->setMarkdown(markdown);
    formatBlocks();
    applyLinkColor();
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(this, &QTextBrowser::anchorClicked, this,
            [&opener](const QUrl& url) { opener.openUrl(url); });
}

namespace {

bool isFenced(const QTextBlock& block) {
    return block.isValid() && (block.blockFormat().hasProperty(QTextFormat::BlockCodeFence) ||
                               block.blockFormat().nonBreakableLines());
}

} // namespace

void NoticeTextView::formatBlocks() {
    // Paragraphs stand a little apart. Fenced blocks (the licence texts) come in unbreakable and
    // in the fixed font: they keep their lines and indentation but take the notice's font and
    // wrap at its width, and stand apart from what follows as a paragraph does.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const bool fenced = isFenced(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor()) {
                links_.append({it.fragment().position(), it.fragment().length()});
            }
        }
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(0);
        format.setBottomMargin(fenced && isFenced(block.next()) ? 0 : PARAGRAPH_SPACING);
        format.setNonBreakableLines(false);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        if (!fenced) {
            continue;
        }
        // Collected first: changing a format may merge fragments under an iterator.
        struct Run {
            int position;
            int length;
            QTextCharFormat format;
        };
        QList<Run> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextCharFormat characters = it.fragment().charFormat();
            for (const int property : {QTextFormat::FontFamilies, QTextFormat::FontFamily,
                                       QTextFormat::FontFixedPitch, QTextFormat::FontStyleHint,
                                       QTextFormat::FontPointSize, QTextFormat::FontPixelSize}) {
                characters.clearProperty(property);
            }
            runs.append({it.fragment().position(), it.fragment().length(), characters});
        }
        for (const Run& run : runs) {
            cursor.setPosition(run.position);
            cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(run.format);
        }
    }
    cursor.endEditBlock();
}

void NoticeTextView::applyLinkColor() {
    // Links in the accent blue of the appearance in force, underlined.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const auto& [position, length] : links_) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(SystemColors::color(SystemColor::blue));
        format.setFontUnderline(true);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

void NoticeTextView::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange) {
        applyLinkColor();
    }
}

int NoticeTextView::heightForWidth(int width) const {
    QTextDocument* text = document();
    const int margins = contentsMargins().left() + contentsMargins().right();
    const qreal previous = text->textWidth();
    text->setTextWidth(std::max(0, width - margins));
    const int height = static_cast<int>(std::ceil(text->size().height()));
    text->setTextWidth(previous);
    return height + contentsMargins().top() + contentsMargins().bottom();
}

QSize NoticeTextView::sizeHint() const {
    const int width = std::max(QTextBrowser::sizeHint().width(), 100);
    return {width, heightForWidth(width)};
}

QSize NoticeTextView::minimumSizeHint() const {
    return {0, 0};
}

void NoticeTextView::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    updateGeometry();
}

void NoticeTextView::wheelEvent(QWheelEvent* event) {
    // The sheet scrolls; the notice never does (nor zooms).
    event->ignore();
}
