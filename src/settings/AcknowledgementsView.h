#pragma once

#include <QDialog>

class NoticeTextView;
class ProminentButton;
class QLabel;
class QScrollArea;
class TintedLabel;
class UrlOpener;

// The acknowledgements sheet, modal over the settings window: under a heading each, the notices
// of the status item, of launch at login and of the updates, read from the notice folder when
// the sheet is built (one is built for each showing) and gone with it. A notice that cannot be
// read stays empty under its heading. "OK" closes the sheet; so does Escape.
class AcknowledgementsView : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize SIZE{600, 400};
    static constexpr int PADDING = 20;
    static constexpr int SPACING = 10;
    static constexpr int NOTICE_GAP = 10;
    static constexpr int HEADING_SIZE = 24;
    // The OK button's label, and the bordered button around it.
    static constexpr QSize OK_LABEL_SIZE{100, 25};
    static constexpr QSize OK_BORDER{12, 4};

    // The notices the program embeds.
    static QString embeddedNotices();
    // The text of the resource NAME.txt in the folder; empty when it is missing or unreadable.
    static QString loadNoticeText(const QString& folder, const QString& name);

    AcknowledgementsView(UrlOpener& opener, const QString& noticeFolder, QWidget* parent = nullptr);

    const QString& statusItemAccessNotice() const { return statusItemAccessNotice_; }
    const QString& loginItemNotice() const { return loginItemNotice_; }
    const QString& updateFrameworkNotice() const { return updateFrameworkNotice_; }

    // In the sheet's order: the status item, launch at login, the updates.
    QList<QLabel*> headings() const;
    QList<NoticeTextView*> notices() const;
    ProminentButton* okButton() const { return okButton_; }
    QScrollArea* scrollArea() const { return scrollArea_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColors();

    QString statusItemAccessNotice_;
    QString loginItemNotice_;
    QString updateFrameworkNotice_;
    QScrollArea* scrollArea_;
    QList<TintedLabel*> headings_;
    QList<NoticeTextView*> notices_;
    ProminentButton* okButton_;
};
