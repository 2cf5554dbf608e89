/*
 * Fills a settings card with a title, a wrapping note and a link below it. The note is joined from
 * three plain strings by noteRun, which turns them into rich text for the label.
 */
#include "NoteOnHealthView.h"

#include "BundleInfo.h"
#include "LinkLabelView.h"
#include "SectionTitleView.h"
#include "TextStyles.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Escaping has to come first: done afterwards, it would turn the inserted break tags into visible
// text.
QString richText(const QString& plain) {
    return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

} // namespace

NoteOnHealthView::NoteOnHealthView(const char* text1, const QString& text2, const char* text3,
                                   UrlOpener& opener, QWidget* parent)
    : MakeBackgroundRectangle(new QVBoxLayout, parent) {
    auto* stack = static_cast<QVBoxLayout*>(layout());
    stack->setSpacing(SPACING);
    stack->addItem(sectionTitleStyle(tr("A note on battery health"), *this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(SPACING);
    // tr gets variables here, so Qt's lupdate cannot collect the two texts from these calls; their
    // literals must be marked for translation in this class's context where they are written.
    note_ = new QLabel(noteRun(tr(text1), text2, tr(text3)), this);
    note_->setTextFormat(Qt::RichText);
    note_->setFont(TextStyles::settingsFontRegular12());
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    // Across the card, as high as its lines at that width.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    note_->setSizePolicy(policy);
    body->addWidget(note_);
    faqLink_ = new LinkLabelView(QStringLiteral("link"), tr("Pellum FAQ"),
                                 QUrl(QString::fromUtf8(BundleInfo::FAQ_URL)), opener, this);
    body->addWidget(faqLink_, 0, Qt::AlignLeading);
    stack->addLayout(body);
}

QString NoteOnHealthView::noteRun(const QString& text1, const QString& text2,
                                  const QString& text3) {
    return richText(text1) + QLatin1String(" <u>") + richText(text2) + QLatin1String("</u> ") +
           richText(text3);
}
