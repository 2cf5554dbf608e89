/*
 * Builds a general message window from the caller's strings and reports a pressed button by its
 * label. Each label becomes one button, kept in order in buttons_, which button() later searches.
 * Closing the window is not turned into a buttonClicked() here, so a caller that cares must listen
 * for closedByUser as well.
 */
#include "UpdateMessageWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpdateMessageWindow::UpdateMessageWindow(const QString& heading, const QString& text,
                                         const QString& detail, const QStringList& buttons,
                                         QWidget* parent)
    : UpdateWindow(parent)
    , heading_(heading)
    , text_(text) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    auto* title = new QLabel(heading, this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPixelSize(15);
    title->setFont(bold);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    auto* body = new QLabel(text, this);
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    body->setMinimumWidth(360);
    layout->addWidget(body);
    if (!detail.isEmpty()) {
        auto* small = new QLabel(detail, this);
        small->setTextFormat(Qt::PlainText);
        small->setWordWrap(true);
        small->setForegroundRole(QPalette::PlaceholderText);
        small->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont font = small->font();
        font.setPixelSize(11);
        small->setFont(font);
        layout->addWidget(small);
    }
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const QString& label : buttons) {
        auto* button = new QPushButton(label, this);
        // The label is captured by value, since the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this,
                [this, label] { Q_EMIT buttonClicked(label); });
        row->addWidget(button);
        buttons_.append(button);
    }
    // last() needs a non-empty list; without labels there is no default button.
    if (!buttons_.isEmpty()) {
        buttons_.last()->setDefault(true);
        buttons_.last()->setFocus();
    }
    layout->addLayout(row);
}

// Returns the first button whose text equals the label, so a duplicate label hides the later ones;
// null when none matches.
QPushButton* UpdateMessageWindow::button(const QString& label) const {
    for (QPushButton* button : buttons_) {
        if (button->text() == label) {
            return button;
        }
    }
    return nullptr;
}
