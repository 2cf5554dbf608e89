#include "MenuBarItemProvider.h"

#include "BatteryDataProvider.h"
#include "DesktopAppearance.h"
#include "Logger.h"
#include "MenuBarContentImage.h"
#include "MenuBarItemSelectedItemView.h"
#include "PreferenceSuite.h"
#include "SettingsData.h"
#include "StatusItem.h"

#include <QMetaObject>
#include <QPixmap>

MenuBarItemProvider::MenuBarItemProvider(BatteryDataProvider& battery, SettingsData& settings,
                                         PreferenceSuite& defaults, DesktopAppearance& desktop,
                                         Logger& logger, QObject* parent)
    : QObject(parent)
    , battery_(battery)
    , settings_(settings)
    , defaults_(defaults)
    , desktop_(desktop)
    , logger_(logger) {
    connect(&desktop_, &DesktopAppearance::darkChanged, this, &MenuBarItemProvider::scheduleRender);
}

MenuBarItemProvider::~MenuBarItemProvider() = default;

MenuBarItemProvider& MenuBarItemProvider::shared() {
    static MenuBarItemProvider provider(BatteryDataProvider::shared(), SettingsData::shared(),
                                        PreferenceSuite::shared(), DesktopAppearance::shared(),
                                        Logger::shared());
    return provider;
}

void MenuBarItemProvider::setStatusItem(StatusItem* item) {
    statusItem_ = item;
}

qreal MenuBarItemProvider::viewHeight() const {
    return statusItem_ ? statusItem_->thickness() : StatusItem::DEFAULT_THICKNESS;
}

void MenuBarItemProvider::update() {
    const float width = settings_.statusItemWidth();
    logger_.debug("Setting menu bar icon with width: %f", double(width));
    content_ = std::make_unique<MenuBarItemSelectedItemView>(
        battery_.data(), battery_.batteryIOService().connected(), settings_, defaults_);
    connect(content_.get(), &MenuBarItemSelectedItemView::contentChanged, this,
            &MenuBarItemProvider::scheduleRender);
    // Queued, so the rebuild runs after the render that measured and never destroys the
    // content while it is still sending the request.
    connect(content_.get(), &MenuBarItemSelectedItemView::updateRequested, this,
            &MenuBarItemProvider::update, Qt::QueuedConnection);
    if (statusItem_) {
        statusItem_->setLength(width);
    }
    render();
}

void MenuBarItemProvider::scheduleRender() {
    if (!renderScheduled_) {
        renderScheduled_ = true;
        QMetaObject::invokeMethod(this, &MenuBarItemProvider::render, Qt::QueuedConnection);
    }
}

void MenuBarItemProvider::render() {
    renderScheduled_ = false;
    if (!content_ || !statusItem_) {
        return;
    }
    const QColor textColor = MenuBarContentImage::textColor(
        std::nullopt, desktop_.isDark() ? Appearance::dark : Appearance::light);
    // One layout, measured once, drawn at both ratios.
    const std::unique_ptr<Drawable> body = content_->body();
    content_->applyWidthRule(body->size().width());
    StatusItemImages images;
    images.content = MenuBarContentImage::render(*body, 1.0, textColor);
    images.content2x = MenuBarContentImage::render(*body, 2.0, textColor);
    // Hosts that fit every item into a square show the icon alone.
    const auto icon = content_->iconDrawable();
    for (const qreal ratio : {1.0, 2.0}) {
        images.icon.addPixmap(
            QPixmap::fromImage(MenuBarContentImage::render(*icon, ratio, textColor)));
    }
    statusItem_->setImages(images);
    statusItem_->setToolTip(QStringLiteral("Pellum"), toolTip());
}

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
