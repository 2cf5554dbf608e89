#include "SettingsContentView.h"

#include "AppStatus.h"
#include "NamedColors.h"
#include "SettingsAboutView.h"
#include "SettingsGeneralView.h"
#include "SettingsMBIMainView.h"
#include "SettingsSupportView.h"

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
        page_->deleteLater();
        page_ = nullptr;
    }
    switch (button) {
    case SettingsMenuButton::general:
        page_ = new SettingsGeneralView(services_, this);
        break;
    case SettingsMenuButton::icon:
        page_ = new SettingsMBIMainView(this);
        break;
    case SettingsMenuButton::support:
        page_ = new SettingsSupportView(this);
        break;
    case SettingsMenuButton::about:
        page_ = new SettingsAboutView(this);
        break;
    case SettingsMenuButton::quit:
        return;
    }
    layout()->addWidget(page_);
    layout()->setAlignment(page_, Qt::AlignCenter);
    page_->show();
}

void SettingsContentView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), NamedColors::color(u"settingsBackground"));
}
