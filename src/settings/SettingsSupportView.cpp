/*
 * Stacks the two sections from the top of a fixed-size page and gives both the same opener. The
 * constructor without an opener delegates to the other with the shared one, so the page is built
 * in a single place. The background is filled on each paint with the colour looked up at that
 * moment.
 */
#include "SettingsSupportView.h"

#include "ContactUsView.h"
#include "NamedColors.h"
#include "NoteOnHealthView.h"
#include "UrlOpener.h"

#include <QPainter>
#include <QVBoxLayout>

SettingsSupportView::SettingsSupportView(QWidget* parent)
    : SettingsSupportView(UrlOpener::shared(), parent) {}

// QT_TRANSLATE_NOOP only marks the sentences for extraction under the child classes' contexts; the
// children receive the source text untranslated.
SettingsSupportView::SettingsSupportView(UrlOpener& opener, QWidget* parent)
    : QWidget(parent)
    , noteOnHealth_(new NoteOnHealthView(
          QT_TRANSLATE_NOOP("NoteOnHealthView", "The data, explanation text and recommendations "
                                                "shown in BATTERY HEALTH section are based"),
          QStringLiteral("entirely"),
          QT_TRANSLATE_NOOP("NoteOnHealthView",
                            "on information exisiting in Apple Inc. official website.\n\nYou can "
                            "find more details in the Frequently Asked Questions section in our "
                            "web page."),
          opener, this))
    , contactUs_(new ContactUsView(
          QT_TRANSLATE_NOOP("ContactUsView",
                            "Do you have any problem or question? Send us an email."),
          opener, this)) {
    setFixedSize(SIZE);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(PADDING, PADDING, PADDING, PADDING);
    stack->setSpacing(0);
    stack->addWidget(noteOnHealth_);
    stack->addSpacing(SECTION_GAP);
    stack->addWidget(contactUs_);
    // Takes the height left over, so the sections keep their own heights.
    stack->addStretch(1);
}

void SettingsSupportView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), NamedColors::color(u"settingsBackground"));
}
