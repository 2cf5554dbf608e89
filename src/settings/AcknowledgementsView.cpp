/*
 * Loads three notice texts, then builds a scrolling column of heading and text pairs that ends in
 * the OK button, and fills in the texts last. Each section call appends to the heading list and
 * the notice list together, so equal indexes belong together and the closing setNotice calls
 * depend on the order of the section calls. The colours are set at the end of construction and
 * again whenever the application palette changes.
 */
#include "AcknowledgementsView.h"

#include "Logger.h"
#include "NamedColors.h"
#include "NoticeTextView.h"
#include "ProminentButton.h"
#include "SystemColors.h"
#include "TextStyles.h"
#include "TintedLabel.h"

#include <QEvent>
#include <QFile>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

QString AcknowledgementsView::embeddedNotices() {
    return QStringLiteral(":/acknowledgements");
}

// Both failures are logged and give an empty string, so a caller cannot tell them from an empty
// file. The bytes are decoded as UTF-8.
QString AcknowledgementsView::loadNoticeText(const QString& folder, const QString& name) {
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        Logger::shared(LogCategory::windows)
            .error("Unable to read acknowledgement %s: %s", qUtf8Printable(name),
                   qUtf8Printable(file.errorString()));
        return {};
    }
    const QByteArray contents = file.readAll();
    // readAll has no error result of its own; without this test a read that broke off would pass
    // for the full text.
    if (file.error() != QFileDevice::NoError) {
        Logger::shared(LogCategory::windows)
            .error("Unable to read acknowledgement %s: %s", qUtf8Printable(name),
                   qUtf8Printable(file.errorString()));
        return {};
    }
    return QString::fromUtf8(contents);
}

AcknowledgementsView::AcknowledgementsView(UrlOpener& opener, const QString& noticeFolder,
                                           QWidget* parent)
    : QDialog(parent)
    , scrollArea_(new QScrollArea(this))
    , okButton_(nullptr) {
    setWindowTitle(tr("Acknowledgements"));
    setWindowModality(Qt::WindowModal);
    // A sheet of fixed size: a title and a close button, nothing to minimise or enlarge.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(SIZE);
    // Read in this order each time the sheet is built; shown in the order below.
    loginItemNotice_ = loadNoticeText(noticeFolder, QStringLiteral("launch-at-login"));
    statusItemAccessNotice_ = loadNoticeText(noticeFolder, QStringLiteral("status-item"));
    updateFrameworkNotice_ = loadNoticeText(noticeFolder, QStringLiteral("software-updates"));

    auto* content = new QWidget;
    // Lets the column paint its own background in the Window colour, which it inherits from the
    // palette set in applyColors.
    content->setAutoFillBackground(true);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(PADDING, PADDING, PADDING, PADDING);
    stack->setSpacing(SPACING);
    const QFont headingFont = TextStyles::systemFont(HEADING_SIZE, QFont::Bold);
    // The width left for text beside the scroll bar, which is always shown, and inside both
    // paddings: with a bar of 14 pixels, 600 - 14 - 40 = 546. It has to follow any change to the
    // scroll bar policy, the frame or the margins.
    const int noticeWidth =
        SIZE.width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * PADDING;
    const auto section = [&](const QString& heading) {
        auto* title = new TintedLabel(heading, headingFont,
                                      [] { return SystemColors::color(SystemColor::blue); });
        title->setWordWrap(true);
        title->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        headings_.append(title);
        stack->addWidget(title);
        auto* text = new NoticeTextView(opener);
        text->setExpectedWidth(noticeWidth);
        text->setAccessibleName(heading);
        notices_.append(text);
        stack->addWidget(text);
    };
    section(tr("StatusNotifierItem and Qt"));
    stack->addSpacing(NOTICE_GAP);
    section(tr("XDG Autostart"));
    stack->addSpacing(NOTICE_GAP);
    section(tr("Pellum Updater and libsodium"));
    okButton_ =
        new ProminentButton(tr("OK"), [] { return SystemColors::color(SystemColor::blue); });
    // Label and border add up to 112 by 29 pixels.
    okButton_->setFixedSize(OK_LABEL_SIZE + OK_BORDER);
    stack->addWidget(okButton_, 0, Qt::AlignLeading);
    // Takes up spare height, so short notices stay at the top instead of spreading out.
    stack->addStretch(1);
    connect(okButton_, &QAbstractButton::clicked, this, &QDialog::accept);

    scrollArea_->setFrameShape(QFrame::NoFrame);
    // The area fits the column to its viewport, so the headings wrap there; no horizontal bar is
    // offered for anything wider.
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scrollArea_);
    // The column was created without a parent; from here the scroll area owns it and everything in
    // it.
    scrollArea_->setWidget(content);
    // The texts once the area has taken the sheet in: a licence text is then laid out once, at
    // the sheet's width, not also at the sizes the area passes through on the way.
    notices_[0]->setNotice(statusItemAccessNotice_);
    notices_[1]->setNotice(loginItemNotice_);
    notices_[2]->setNotice(updateFrameworkNotice_);
    applyColors();
}

QList<QLabel*> AcknowledgementsView::headings() const {
    // Copied element by element, because a list of TintedLabel pointers does not convert to a list
    // of QLabel pointers.
    return {headings_.begin(), headings_.end()};
}

QList<NoticeTextView*> AcknowledgementsView::notices() const {
    return notices_;
}

void AcknowledgementsView::applyColors() {
    // Starts from the current palette so that the other colour roles are kept.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, NamedColors::color(u"settingsBackground"));
    colours.setColor(QPalette::Link, SystemColors::color(SystemColor::blue));
    setPalette(colours);
}

void AcknowledgementsView::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Reacts to the application's palette only. The setPalette call in applyColors raises
    // PaletteChange on this widget, and answering that as well would make it call itself again.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        applyColors();
    }
}
