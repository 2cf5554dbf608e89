#pragma once

#include "MakeBackgroundRectangle.h"

class LinkLabelView;
class QLabel;
class UrlOpener;

// The "A note on battery health" section: where the health figures come from, as one run of text
// (the first and last pieces translated, the middle word underlined as it stands), and the link
// to the frequently asked questions. The note wraps and grows; it is never cut.
class NoteOnHealthView : public MakeBackgroundRectangle {
    Q_OBJECT

public:
    static constexpr int SPACING = 10;

    // text1 and text3 are looked up in this class's translations.
    NoteOnHealthView(const char* text1, const QString& text2, const char* text3, UrlOpener& opener,
                     QWidget* parent = nullptr);

    QLabel* note() const { return note_; }
    LinkLabelView* faqLink() const { return faqLink_; }

    // The run as rich text: text1, a space, text2 underlined, a space, text3; line breaks kept.
    static QString noteRun(const QString& text1, const QString& text2, const QString& text3);

private:
    QLabel* note_;
    LinkLabelView* faqLink_;
};
