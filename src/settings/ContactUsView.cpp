/*
 * Fills the card provided by the base class with a title above a body of wrapped text and a mail
 * link. The link receives its URL and the opener here, so this class handles no click itself.
 */
#include "ContactUsView.h"

#include "BundleInfo.h"
#include "LinkLabelView.h"
#include "SectionTitleView.h"
#include "TextStyles.h"

#include <QLabel>
#include <QVBoxLayout>

ContactUsView::ContactUsView(const char* text, UrlOpener& opener, QWidget* parent)
    : MakeBackgroundRectangle(new QVBoxLayout, parent) {
    // The cast relies on the QVBoxLayout handed to the base constructor; change both together.
    auto* stack = static_cast<QVBoxLayout*>(layout());
    stack->setSpacing(SPACING);
    stack->addItem(sectionTitleStyle(tr("Contact us"), *this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(SPACING);
    // tr() gets a variable, which lupdate cannot collect, so the caller's literal must be marked
    // for translation in this class's context.
    text_ = new QLabel(tr(text), this);
    text_->setTextFormat(Qt::PlainText);
    text_->setFont(TextStyles::settingsFontRegular12());
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    // Across the card, as high as its lines at that width.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    text_->setSizePolicy(policy);
    body->addWidget(text_);
    mailLink_ =
        new LinkLabelView(QStringLiteral("envelope"), tr("Send Mail"), supportMail(), opener, this);
    body->addWidget(mailLink_, 0, Qt::AlignLeading);
    stack->addLayout(body);
}

QUrl ContactUsView::supportMail() {
    QUrl mail;
    // Scheme and path without a host give mailto:address, with no slashes.
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(QString::fromUtf8(BundleInfo::SUPPORT_EMAIL));
    return mail;
}
