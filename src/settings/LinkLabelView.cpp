/*
 * Paints a symbol with underlined text and makes the pair behave as a link. It builds on
 * QAbstractButton, so the mouse, the keys and the press action of assistive technologies all end
 * in the clicked signal, whose one handler here passes the address to the opener. The first link
 * constructed also registers the factory through which Qt obtains the accessible interface defined
 * here. The opener is held by reference and must outlive the link.
 */
#include "LinkLabelView.h"

#include "SymbolCatalogue.h"
#include "SystemColors.h"
#include "TextStyles.h"
#include "UrlOpener.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace {

// What assistive technologies see: a link (not a button) named by its text, with the address as
// its description and pressing as its action.
class LinkLabelAccessible final : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabelView* link)
        : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        const auto* link = static_cast<const LinkLabelView*>(widget());
        switch (kind) {
        case QAccessible::Name:
            return link->text();
        case QAccessible::Description:
            return link->url().toDisplayString();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    // The press action is put ahead of the inherited ones; doAction must handle the same name, as
    // the base class knows nothing of click().
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<LinkLabelView*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    // Qt asks with the class name from the meta-object, so the name has to match the class
    // exactly, and the cast below relies on it. A null result lets Qt go on looking elsewhere.
    if (className == QLatin1String("LinkLabelView") && object->isWidgetType()) {
        return new LinkLabelAccessible(static_cast<LinkLabelView*>(object));
    }
    return nullptr;
}

QFont linkFont() {
    QFont font = TextStyles::settingsFontRegular12();
    font.setUnderline(true);
    return font;
}

} // namespace

LinkLabelView::LinkLabelView(const QString& symbol, const QString& text, QUrl url,
                             UrlOpener& opener, QWidget* parent)
    : QAbstractButton(parent)
    , symbol_(symbol)
    , url_(std::move(url))
    , opener_(opener) {
    // A static local is initialised once, so the factory is installed with the first link and not
    // again for later ones.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setText(text);
    setFont(linkFont());
    // Tab reaches the link, but a mouse click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(url_.toDisplayString());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] { opener_.openUrl(url_); });
}

QColor LinkLabelView::color() const {
    return SystemColors::color(SystemColor::blue);
}

QSize LinkLabelView::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Fractions are rounded up before the margins are added, so the text is not clipped. A text
    // 60.4 wide and 14.2 high gives 77.4 by 14.2, then 78 by 15, and 82 by 19 with the margins.
    const double width = SYMBOL_SIDE + SYMBOL_SPACING + metrics.horizontalAdvance(text());
    const double height = std::max(SYMBOL_SIDE, metrics.height());
    return {static_cast<int>(std::ceil(width)) + 2 * MARGIN,
            static_cast<int>(std::ceil(height)) + 2 * MARGIN};
}

void LinkLabelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF content = QRectF(rect()).adjusted(MARGIN, MARGIN, -MARGIN, -MARGIN);
    if (hasFocus() && keyboardFocus_) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        // The inset is half the pen's width, which keeps the whole stroke on the widget. It covers
        // the outer 1.5 of the 2 points of MARGIN and so stays clear of the label.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 3, 3);
    }
    const QColor blue = isDown() ? color().darker(130) : color();
    // Centred on the content's height: in a link 19 high the content runs from 2 to 17, its centre
    // is 9.5 and the symbol starts at 3.
    const QRectF symbolRect(content.left(), content.center().y() - SYMBOL_SIDE / 2, SYMBOL_SIDE,
                            SYMBOL_SIDE);
    // At the ratio of the device painted on, also when the link is rendered into an image.
    const QPaintDevice* target = painter.paintEngine()->paintDevice();
    painter.drawImage(symbolRect.topLeft(),
                      SymbolCatalogue::shared().image(symbol_, symbolRect.size(), blue,
                                                      target ? target->devicePixelRatioF()
                                                             : devicePixelRatioF()));
    painter.setPen(blue);
    painter.setFont(font());
    painter.drawText(content.adjusted(SYMBOL_SIDE + SYMBOL_SPACING, 0, 0, 0),
                     Qt::AlignLeading | Qt::AlignVCenter, text());
}

void LinkLabelView::keyPressEvent(QKeyEvent* event) {
    // Return and Enter click at once; Space falls through to QAbstractButton, which clicks when
    // the key is released.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void LinkLabelView::focusInEvent(QFocusEvent* event) {
    // Recorded anew each time focus arrives, so focus gained for another reason, such as the
    // window becoming active, clears the flag and shows no ring.
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}
