#pragma once

#include <QTextBrowser>

class UrlOpener;

// One acknowledgement text of the sheet, rendered from Markdown: inline emphasis and links, and
// licence texts as fenced blocks that keep their lines and indentation but wrap at the sheet's
// width, all in the notice's font. It is as high as its text (the sheet scrolls, not the notice);
// its links open through the opener and are reachable with Tab.
class NoticeTextView : public QTextBrowser {
    Q_OBJECT

public:
    static constexpr int PARAGRAPH_SPACING = 8;

    // Empty until a notice is set.
    explicit NoticeTextView(UrlOpener& opener, QWidget* parent = nullptr);
    NoticeTextView(const QString& markdown, UrlOpener& opener, QWidget* parent = nullptr);

    void setNotice(const QString& markdown);
    // The width the notice will most likely be shown at.
    void setExpectedWidth(int width) { expectedWidth_ = width; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLinkColor();

    int expectedWidth_ = 256;
    mutable int measuredWidth_ = -1;
    mutable int measuredHeight_ = 0;
    // Where the links are: position and length.
    QList<std::pair<int, int>> links_;
};
