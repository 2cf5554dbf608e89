/*
 * Stacks three centred labels: a maker line tinted through a colour callback, and two
 * smaller-styled lines from a shared helper. Only the licence sentence goes through tr(); the
 * other two read the same in every language.
 */
#include "CopyrightView.h"

#include "NamedColors.h"
#include "TextStyles.h"
#include "TintedLabel.h"

#include <QVBoxLayout>

namespace {

// The parent owns the label. Plain text keeps Qt from reading markup into the string.
QLabel* line(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(TextStyles::settingsFontRegular10());
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

CopyrightView::CopyrightView(QWidget* parent)
    : QWidget(parent)
    , maker_(new TintedLabel(
          QStringLiteral("The Pellum developers"), TextStyles::systemFont(10, QFont::DemiBold),
          [] { return NamedColors::color(u"settingsAck"); }, this))
    , copyright_(line(QStringLiteral("Copyright © 2026 The Pellum developers"), this))
    , rights_(line(tr("Released under the MIT License."), this)) {
    // line() has already centred the other two labels.
    maker_->setAlignment(Qt::AlignCenter);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(SPACING);
    stack->addWidget(maker_);
    stack->addWidget(copyright_);
    stack->addWidget(rights_);
}
