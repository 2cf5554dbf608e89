#include "NoticeTextView.h"

#include "TextStyles.h"
#include "UrlOpener.h"

#include <QAbstractTextDocumentLayout>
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
    wrapCodeBlocks();
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(this, &QTextBrowser::anchorClicked, this,
            [&opener](const QUrl& url) { opener.openUrl(url); });
}

void NoticeTextView::wrapCodeBlocks() {
    // Fenced blocks come in unbreakable, in the desktop's fixed font at its own size: let them
    // wrap, at the notice's size.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (!format.nonBreakableLines()) {
            continue;
        }
        format.setNonBreakableLines(false);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QTextCharFormat characters = fragment.fragment().charFormat();
            characters.clearProperty(QTextFormat::FontPointSize);
            characters.setProperty(QTextFormat::FontPixelSize,
                                   TextStyles::settingsFontRegular12().pixelSize());
            cursor.setPosition(fragment.fragment().position());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length(),
                               QTextCursor::KeepAnchor);
            cursor.setCharFormat(characters);
        }
    }
    cursor.endEditBlock();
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
