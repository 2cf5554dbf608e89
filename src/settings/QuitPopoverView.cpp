/*
 * Lays out a question above two buttons and turns their clicks into signals. It neither quits nor
 * closes anything itself, so an answer takes effect only through what the owner connects to
 * quitConfirmed and popoverShownChanged.
 */
#include "QuitPopoverView.h"

#include "ProminentButton.h"
#include "SystemColors.h"
#include "TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QuitPopoverView::QuitPopoverView(QWidget* parent) : QWidget(parent) {
    setFixedSize(SIZE);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(SPACING);
    // This stretch and the equal one at the end share the spare height, which keeps the group in
    // the vertical middle.
    stack->addStretch(1);

    // At its own width, never wrapped or cut, and so centred like the buttons below it.
    question_ = new QLabel(tr("Do you want quit Pellum?"), this);
    question_->setFont(TextStyles::settingsFontRegular12());
    question_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    question_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    stack->addWidget(question_, 0, Qt::AlignHCenter);

    // Handed over as a function, not as a colour, so each button looks the blue up again whenever
    // it paints.
    const auto blue = [] {
        return SystemColors::color(SystemColor::blue);
    };
    yes_ = new ProminentButton(tr("Yes"), blue, this);
    no_ = new ProminentButton(tr("No"), blue, this);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8); // the desktop's default spacing in a row
    for (ProminentButton* button : {yes_, no_}) {
        auto* padded = new QHBoxLayout;
        // The padding adds to the row's spacing, so the buttons stand 10 + 8 = 18 pixels apart.
        // The second button's padding also counts towards the width that is centred.
        padded->setContentsMargins(0, 0, BUTTON_TRAILING_PADDING, 0);
        padded->addWidget(button);
        buttons->addLayout(padded);
    }
    stack->addLayout(buttons);
    stack->setAlignment(buttons, Qt::AlignHCenter);
    stack->addStretch(1);

    connect(yes_, &QAbstractButton::clicked, this, &QuitPopoverView::quitConfirmed);
    connect(no_, &QAbstractButton::clicked, this, [this] { Q_EMIT popoverShownChanged(false); });
}
