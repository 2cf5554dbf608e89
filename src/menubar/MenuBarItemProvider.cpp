/*
 * Keeps the desktop's status item in step with the battery. update() builds a fresh content view
 * and renders it; after that, a contentChanged() from the view goes through scheduleRender(),
 * which either leaves the drawing to the end of a battery tick or queues render(). render()
 * compares the view's picture with shown_ and stops when they are equal, so whatever alters the
 * output without altering that picture has to reset shown_ first. Nothing is sent until both a
 * status item and a content view exist.
 */
#include "MenuBarItemProvider.h"

#include "BatteryDataProvider.h"
#include "Logger.h"
#include "MenuBarItemSelectedItemView.h"
#include "MenuBarSquareIcon.h"
#include "MenuBarSymbolicIcon.h"
#include "PreferenceSuite.h"
#include "SettingsData.h"
#include "StatusItem.h"

#include <QMetaObject>
#include <QStringList>

MenuBarItemProvider::MenuBarItemProvider(BatteryDataProvider& battery, SettingsData& settings,
                                         PreferenceSuite& defaults, Logger& logger, QObject* parent)
    : QObject(parent)
    , battery_(battery)
    , settings_(settings)
    , defaults_(defaults)
    , logger_(logger) {
    // The end of a tick picks up what scheduleRender() left undrawn during it; a tick that changed
    // nothing the content observes leaves the flag unset and costs no render.
    connect(&battery_, &BatteryDataProvider::periodicDataUpdated, this, [this] {
        if (renderScheduled_) {
            render();
        }
    });
}

MenuBarItemProvider::~MenuBarItemProvider() = default;

MenuBarItemProvider& MenuBarItemProvider::shared() {
    static MenuBarItemProvider provider(BatteryDataProvider::shared(), SettingsData::shared(),
                                        PreferenceSuite::shared(),
                                        Logger::shared(LogCategory::statusItem));
    return provider;
}

// Forgets what the previous item was given, so the next render sends the new item its tool tip and
// content in full. It does not render itself: the item stays as it is until update() or another
// render.
void MenuBarItemProvider::setStatusItem(StatusItem* item) {
    if (statusItem_ != nullptr) {
        disconnect(statusItem_, &StatusItem::formsChanged, this, nullptr);
    }
    statusItem_ = item;
    shown_.reset();
    toolTipShown_.reset();
    if (statusItem_ != nullptr) {
        // The picture says nothing about the forms the item takes, so it would compare equal here;
        // shown_ is dropped to make render() send the content again.
        connect(statusItem_, &StatusItem::formsChanged, this, [this] {
            shown_.reset();
            render();
        });
    }
}

qreal MenuBarItemProvider::viewHeight() const {
    return statusItem_ ? statusItem_->thickness() : StatusItem::DEFAULT_THICKNESS;
}

void MenuBarItemProvider::update() {
    const float width = settings_.statusItemWidth();
    logger_.debug("Setting menu bar icon with width: %f", double(width));
    // Replacing the view also ends its connections and drops calls still queued to it. The new one
    // takes the battery service's connected state at this moment and keeps it for its lifetime.
    content_ = std::make_unique<MenuBarItemSelectedItemView>(
        battery_.data(), battery_.batteryIOService().connected(), settings_, defaults_);
    connect(content_.get(), &MenuBarItemSelectedItemView::contentChanged, this,
            &MenuBarItemProvider::scheduleRender);
    // Queued, so the rebuild runs after the render that measured and never destroys the
    // content while it is still sending the request.
    connect(content_.get(), &MenuBarItemSelectedItemView::updateRequested, this,
            &MenuBarItemProvider::update, Qt::QueuedConnection);
    if (statusItem_ && statusItem_->takesLength()) {
        statusItem_->setLength(width);
    }
    // The new view may come to the same picture as the old one; without this the rebuilt item
    // would get no content.
    shown_.reset();
    render();
}

void MenuBarItemProvider::setNeedsAttention(bool needsAttention) {
    if (needsAttention == needsAttention_) {
        return;
    }
    needsAttention_ = needsAttention;
    // The attention state is not part of MenuBarPicture, so render() would otherwise take the
    // content as already shown.
    shown_.reset();
    render();
}

void MenuBarItemProvider::scheduleRender() {
    if (renderScheduled_) {
        return;
    }
    renderScheduled_ = true;
    // A tick's changes are drawn together as it ends, without a further pass of the event loop
    // (a wake-up of its own every five seconds); other changes after the events at hand.
    if (!battery_.isUpdatingPeriodicData()) {
        // If update() or a tick renders before this call arrives, the call still runs, finds an
        // equal picture and sends nothing.
        QMetaObject::invokeMethod(this, &MenuBarItemProvider::render, Qt::QueuedConnection);
    }
}

// The flag is cleared before the early returns, so a render that has nothing to draw yet does not
// block later requests.
void MenuBarItemProvider::render() {
    renderScheduled_ = false;
    if (!content_ || !statusItem_) {
        return;
    }
    const BatteryData& data = battery_.data();
    const ToolTipInputs toolTipInputs{data.charge(), data.chargingStatus(), data.timeRemaining()};
    // Done before the picture is compared, because the tool tip gives the time even when the
    // layout hides it: 4:29 turning to 4:28 can change the tool tip alone.
    if (toolTipShown_ != toolTipInputs) {
        statusItem_->setToolTip(toolTip(), QStringLiteral("Pellum"));
        toolTipShown_ = toolTipInputs;
    }
    // Most ticks rewrite the model with what it held (the time notifies on every write).
    MenuBarPicture picture = content_->picture();
    if (shown_ == picture) {
        return;
    }
    // The width rule runs on the selected layout, measured once per render, even though the
    // desktop may show it in another form; an item that ignores its length is not measured.
    if (statusItem_->takesLength()) {
        const std::unique_ptr<Drawable> body = content_->body();
        content_->applyWidthRule(body->size().width());
    }
    // The kept pictures are keyed by square size and pixel position, not by what the icon looks
    // like. Left in place, they would show the old icon after a change of charge, state or
    // selection.
    if (!shown_ || shown_->icon != picture.icon) {
        squareIcons_.clear();
    }
    statusItem_->setContent(statusItemContent(content_->elements(), *content_->iconDrawable(),
                                              &squareIcons_, statusItem_->showsSymbolicIcon(),
                                              needsAttention_));
    shown_ = std::move(picture);
}

StatusItemContent MenuBarItemProvider::statusItemContent(const MenuBarElements& shown,
                                                         const Drawable& icon,
                                                         MenuBarSquareIcon::IconPictures* keptIcons,
                                                         bool withSymbolicIcon,
                                                         bool needsAttention) {
    StatusItemContent content;
    content.needsAttention = needsAttention;
    // Both lists follow the order of SQUARE_SIZES, so an attention square has the same index as
    // its plain counterpart. The two looks share the icon pictures in keptIcons, since only the
    // ring differs.
    for (const int pixels : StatusItem::SQUARE_SIZES) {
        content.squares.append(MenuBarSquareIcon::render(shown, &icon, pixels, keptIcons));
        if (needsAttention) {
            content.attentionSquares.append(MenuBarSquareIcon::render(
                shown, &icon, pixels, keptIcons, MenuBarSquareIcon::Look::attention));
        }
    }
    if (shown.icon && withSymbolicIcon) {
        content.symbolicIcon = MenuBarSymbolicIcon::svg(icon);
        if (needsAttention) {
            content.attentionSymbolicIcon =
                MenuBarSymbolicIcon::svg(icon, MenuBarSymbolicIcon::Look::attention);
        }
    }
    content.label = label(shown);
    content.labelGuide = labelGuide(shown);
    return content;
}

QString MenuBarItemProvider::label(const MenuBarElements& shown) {
    QStringList label;
    if (shown.charge) {
        label << shown.chargeText + QLatin1Char('%');
    }
    if (shown.time) {
        label << shown.timeText;
    }
    return label.join(QLatin1Char(' '));
}

// Has the same parts as label() for the same elements, so "37% 4:29" gets the guide "100% 00:00".
QString MenuBarItemProvider::labelGuide(const MenuBarElements& shown) {
    QStringList guide;
    if (shown.charge) {
        guide << QStringLiteral("100%");
    }
    if (shown.time) {
        guide << QStringLiteral("00:00");
    }
    return guide.join(QLatin1Char(' '));
}

// Reads the model rather than the shown elements, so hidden values appear too: 37 percent with
// 4:29 left reads "37%, 4:29 to empty". In an unknown state the charge stands alone.
QString MenuBarItemProvider::toolTip() const {
    const BatteryData& data = battery_.data();
    const QString charge =
        data.charge() ? QString::number(*data.charge()) + QLatin1Char('%') : tr("Unknown charge");
    const QString time = data.hoursText() + QLatin1Char(':') + data.minutesText();
    switch (data.chargingStatus()) {
    case BatteryChargingStatus::discharging:
        return tr("%1, %2 to empty").arg(charge, time);
    case BatteryChargingStatus::charging:
        return tr("%1, %2 to full").arg(charge, time);
    case BatteryChargingStatus::charged:
    case BatteryChargingStatus::finishingCharge:
        return tr("%1, charged").arg(charge);
    case BatteryChargingStatus::unknown:
        break;
    }
    return charge;
}
