#pragma once

#include "MakeBackgroundRectangle.h"

class LinkLabelView;
class QLabel;
class UrlOpener;

// The "Contact us" section: the invitation and the link that starts a message to the support
// address in the user's mail program.
class ContactUsView : public MakeBackgroundRectangle {
    Q_OBJECT

public:
    static constexpr int SPACING = 10;

    // text is looked up in this class's translations.
    ContactUsView(const char* text, UrlOpener& opener, QWidget* parent = nullptr);

    QLabel* text() const { return text_; }
    LinkLabelView* mailLink() const { return mailLink_; }

    // The mailto address of the support mailbox.
    static QUrl supportMail();

private:
    QLabel* text_;
    LinkLabelView* mailLink_;
};
