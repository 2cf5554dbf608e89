#include "NoticeTextView.h"

#include "SystemColors.h"
#include "TextStyles.h"
#include "UrlOpener.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>
#include <cmath>

namespace {

bool isFenced(const QTextBlock& block) {
    return block.isValid() && (block.blockFormat().hasProperty(QTextFormat::BlockCodeFence) ||
                               block.blockFormat().nonBreakableLines());
}

// Returns where the links are.
QList<std::pair<int, int>> formatBlocks(QTextDocument& text) {
    QList<std::pair<int, int>> links;
    // Paragraphs stand a little apart. Fenced blocks (the licence texts) come in unbreakable and
    // in the fixed font: they keep their lines and indentation but take the notice's font and
    // wrap at its width, and stand apart from what follows as a paragraph does.
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const bool fenced = isFenced(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor()) {
                links.append({it.fragment().position(), it.fragment().length()});
            }
        }
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(0);
        format.setBottomMargin(
            fenced && isFenced(block.next()) ? 0 : NoticeTextView::PARAGRAPH_SPACING);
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
    return links;
}

} // namespace

NoticeTextView::NoticeTextView(UrlOpener& opener, QWidget* parent) : QTextBrowser(parent) {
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
    setNotice({});
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(this, &QTextBrowser::anchorClicked, this,
            [&opener](const QUrl& url) { opener.openUrl(url); });
}

NoticeTextView::NoticeTextView(const QString& markdown, UrlOpener& opener, QWidget* parent)
    : NoticeTextView(opener, parent) {
    setNotice(markdown);
}

void NoticeTextView::setNotice(const QString& markdown) {
    // Read and formatted in a document of its own before it is shown: a document that has been
    // laid out lays a long text out again at every insertion and every format change; this one
    // is laid out once, when its height is asked for.
    auto* text = new QTextDocument(this);
    text->setDocumentMargin(0);
    text->setDefaultFont(TextStyles::settingsFontRegular12());
    text->setMarkdown(markdown);
    links_ = formatBlocks(*text);
    // The editor deletes the document it made itself; an earlier notice's is ours to delete.
    QTextDocument* previous = document()->parent() == this ? document() : nullptr;
    setDocument(text);
    delete previous;
    applyLinkColor();
    connect(text, &QTextDocument::contentsChanged, this, [this] { measuredWidth_ = -1; });
    measuredWidth_ = -1;
    updateGeometry();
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
    // Laying a licence text out takes a while, and a layout pass asks several times: the text is
    // laid out at the width asked for and left so, which is the width it is then shown at.
    if (width == measuredWidth_) {
        return measuredHeight_;
    }
    const QMargins margins = contentsMargins();
    document()->setTextWidth(std::max(0, width - margins.left() - margins.right()));
    measuredWidth_ = width;
    measuredHeight_ =
        static_cast<int>(std::ceil(document()->size().height())) + margins.top() + margins.bottom();
    return measuredHeight_;
}

QSize NoticeTextView::sizeHint() const {
    // Layouts ask for the height at the width they give (heightForWidth). The hint is the width
    // the text was last laid out at (at first the one the sheet expects), so that a layout that
    // asks for the height at the hinted width does not lay the whole text out once more.
    const int width = measuredWidth_ >= 0 ? measuredWidth_ : expectedWidth_;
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
