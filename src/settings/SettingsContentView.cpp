/*
 * Shows one settings page at a time and swaps it when the selection in the shared status changes.
 * The constructor builds the page for the current selection, and the status signal then leads to
 * the same method for each later change. Pages are made anew from the stored services, so what a
 * page holds only in its widgets is lost when the user leaves it.
 */
#include "SettingsContentView.h"

#include "AcknowledgementsView.h"
#include "AppStatus.h"
#include "NamedColors.h"
#include "SettingsAboutView.h"
#include "SettingsBatteryView.h"
#include "SettingsGeneralView.h"
#include "SettingsMBIMainView.h"
#include "SettingsSupportView.h"
#include "SettingsUpdatesView.h"

#include <QPainter>
#include <QVBoxLayout>

SettingsContentView::SettingsContentView(const SettingsServices& services, QWidget* parent)
    : QWidget(parent)
    , services_(services) {
    setFixedSize(SIZE);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    connect(&services_.status, &AppStatus::settingsItemSelectedChanged, this,
            [this] { showPage(services_.status.settingsItemSelected()); });
    showPage(services_.status.settingsItemSelected());
}

void SettingsContentView::showPage(SettingsMenuButton button) {
    if (page_ != nullptr) {
        layout()->removeWidget(page_);
        page_->hide();
        // Deletion waits for the event loop, as the change may have started in an event handler of
        // this very page. Until then the page is still a child, so it is hidden and taken out of
        // the layout first.
        page_->deleteLater();
        page_ = nullptr;
    }
    switch (button) {
    case SettingsMenuButton::general:
        page_ = new SettingsGeneralView(services_, this);
        break;
    case SettingsMenuButton::battery:
        page_ = new SettingsBatteryView(services_, this);
        break;
    case SettingsMenuButton::icon:
        page_ = new SettingsMBIMainView(services_.menuBarSettings, services_.battery,
                                        services_.statusItem, this);
        break;
    case SettingsMenuButton::support:
        page_ = new SettingsSupportView(services_.urlOpener, this);
        break;
    case SettingsMenuButton::about: {
        auto* about = new SettingsAboutView(services_.urlOpener,
                                            AcknowledgementsView::embeddedNotices(), this);
        // Without an updater the About page keeps its updates slot empty.
        if (services_.updater != nullptr) {
            about->setUpdatesSection(new SettingsUpdatesView(*services_.updater));
        }
        page_ = about;
        break;
    }
    case SettingsMenuButton::quit:
        // The old page is already gone and page_ is null, so just the background remains; going on
        // would put a null widget into the layout.
        return;
    }
    layout()->addWidget(page_);
    layout()->setAlignment(page_, Qt::AlignCenter);
    page_->show();
}

void SettingsContentView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), NamedColors::color(u"settingsBackground"));
}
