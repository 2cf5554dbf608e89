/*
 * Builds a fixed column of icon, name and version line, each centred horizontally. The name comes
 * from BundleInfo, while the version and build are put into one translated string from the
 * caller's arguments. Nothing is updated after construction.
 */
#include "PellumIconView.h"

#include "AppIconView.h"
#include "BundleInfo.h"
#include "TextStyles.h"
#include "VersionLineView.h"

#include <QLabel>
#include <QVBoxLayout>

PellumIconView::PellumIconView(const QString& appVersion, const QString& buildNumber,
                               QWidget* parent)
    : QWidget(parent)
    , icon_(new AppIconView(this))
    , name_(new QLabel(QString::fromUtf8(BundleInfo::NAME), this))
    , version_(new VersionLineView(tr("Version %1 (%2)").arg(appVersion, buildNumber),
                                   VERSION_BOTTOM_PADDING, this)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(SPACING);
    stack->addWidget(icon_, 0, Qt::AlignHCenter);
    name_->setFont(TextStyles::systemFont(12, QFont::DemiBold));
    name_->setAlignment(Qt::AlignCenter);
    // This margin adds to the stack's spacing, so 2 + 8 = 10 pixels separate the name's text from
    // the version widget.
    name_->setContentsMargins(0, 0, 0, NAME_BOTTOM_PADDING);
    stack->addWidget(name_, 0, Qt::AlignHCenter);
    stack->addWidget(version_, 0, Qt::AlignHCenter);
}
