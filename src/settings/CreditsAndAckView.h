#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class AcknowledgementsView;
class QLabel;
class QPushButton;
class UrlOpener;

// The credits: the components Pellum's updates, status item and launch at login rest on, and the
// button that shows their acknowledgements in a sheet over the settings window.
class CreditsAndAckView : public QWidget {
    Q_OBJECT

public:
    static constexpr int SPACING = 3;
    static constexpr int BUTTON_TOP_PADDING = 2;

    // noticeFolder holds the acknowledgement texts (AcknowledgementsView).
    CreditsAndAckView(UrlOpener& opener, const QString& noticeFolder, QWidget* parent = nullptr);
    ~CreditsAndAckView() override;

    QLabel* heading() const { return heading_; }
    // In order: the updates, the status item, launch at login.
    const QList<QLabel*>& credits() const { return credits_; }
    QPushButton* acknowledgementsButton() const { return button_; }

    // Whether the sheet is shown; showing it builds it afresh.
    bool showSheet() const { return sheet_ != nullptr; }
    void setShowSheet(bool show);
    AcknowledgementsView* sheet() const { return sheet_; }

Q_SIGNALS:
    void showSheetChanged(bool shown);

private:
    UrlOpener& opener_;
    QString noticeFolder_;
    QLabel* heading_;
    QList<QLabel*> credits_;
    QPushButton* button_;
    QPointer<AcknowledgementsView> sheet_;
};
