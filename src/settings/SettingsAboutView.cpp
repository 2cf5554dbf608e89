/*
 * Assembles the About page from an identity card and an initially empty layout below it. The short
 * constructor only forwards to the full one with the shared opener and the embedded notices, so
 * the page is built in one place. setUpdatesSection can fill the lower layout once construction is
 * done.
 */
#include "SettingsAboutView.h"

#include "AcknowledgementsView.h"
#include "BundleInfo.h"
#include "CopyrightView.h"
#include "CreditsAndAckView.h"
#include "MakeBackgroundRectangle.h"
#include "NamedColors.h"
#include "PellumIconView.h"
#include "UrlOpener.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

SettingsAboutView::SettingsAboutView(QWidget* parent)
    : SettingsAboutView(UrlOpener::shared(), AcknowledgementsView::embeddedNotices(), parent) {}

SettingsAboutView::SettingsAboutView(UrlOpener& opener, const QString& noticeFolder,
                                     QWidget* parent)
    : QWidget(parent)
    , pellumIcon_(new PellumIconView(QString::fromUtf8(BundleInfo::VERSION),
                                     QString::fromUtf8(BundleInfo::BUILD_NUMBER)))
    , copyright_(new CopyrightView)
    , creditsAndAck_(new CreditsAndAckView(opener, noticeFolder))
    , updatesSlot_(new QVBoxLayout) {
    setFixedSize(SIZE);
    auto* side = new QVBoxLayout;
    side->setContentsMargins(0, 0, TRAILING_PADDING, 0);
    side->setSpacing(0);
    side->addWidget(copyright_);
    side->addSpacing(COPYRIGHT_BOTTOM_PADDING);
    side->addWidget(creditsAndAck_);
    auto* row = new QHBoxLayout;
    row->setSpacing(ROW_SPACING);
    row->addWidget(pellumIcon_, 0, Qt::AlignVCenter);
    // Takes up the spare width, which pushes the icon block and the column of texts to opposite
    // ends of the card.
    row->addStretch(1);
    row->addLayout(side, 0);
    // setAlignment searches the row's existing items, so it works only after addLayout.
    row->setAlignment(side, Qt::AlignVCenter);
    identityCard_ = new MakeBackgroundRectangle(row, this);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    auto* card = new QVBoxLayout;
    card->setContentsMargins(CARD_PADDING, CARD_PADDING, CARD_PADDING, CARD_PADDING);
    card->addWidget(identityCard_);
    stack->addLayout(card);
    // The 20 below the identity card and the 15 here add up to 35 between the two cards, the same
    // distance as SECTION_GAP on the General page.
    updatesSlot_->setContentsMargins(UPDATES_SIDE_PADDING, UPDATES_TOP_PADDING,
                                     UPDATES_SIDE_PADDING, 0);
    updatesSlot_->setSpacing(0);
    stack->addLayout(updatesSlot_);
    stack->addStretch(1);
}

// Appends without clearing the slot, so a second call would put another card under the first. The
// caller gets the new card, which already has this page as its parent.
MakeBackgroundRectangle* SettingsAboutView::setUpdatesSection(QWidget* section) {
    auto* content = new QVBoxLayout;
    content->addWidget(section);
    auto* card = new MakeBackgroundRectangle(content, this);
    updatesSlot_->addWidget(card);
    return card;
}

void SettingsAboutView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), NamedColors::color(u"settingsBackground"));
}
