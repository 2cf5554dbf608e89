#pragma once

#include <QAbstractButton>
#include <QUrl>

class UrlOpener;

// A link of the settings pages: a symbol and a text in the accent blue, the text underlined. A
// click, Return or Space hands its address to the desktop. Assistive technologies see a link
// named by its text.
class LinkLabelView : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double SYMBOL_SIDE = 13;
    static constexpr double SYMBOL_SPACING = 4;
    // Room around the label for the keyboard focus ring.
    static constexpr int MARGIN = 2;

    LinkLabelView(const QString& symbol, const QString& text, QUrl url, UrlOpener& opener,
                  QWidget* parent = nullptr);

    const QString& symbol() const { return symbol_; }
    const QUrl& url() const { return url_; }
    QColor color() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QString symbol_;
    QUrl url_;
    UrlOpener& opener_;
    // A focus ring only for focus the keyboard moved here.
    bool keyboardFocus_ = false;
};
