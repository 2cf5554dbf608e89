#pragma once

#include "MenuBarTimeIconView.h"
#include "SettingsMBIMockupView.h"

// The preview of the layout with the time, then the icon, drawn by the status item's own layout
// view.
class MockupWithTimeIconView : public SettingsMBIMockupView {
public:
    MockupWithTimeIconView(QString time, std::unique_ptr<Drawable> icon, QWidget* parent = nullptr)
        : SettingsMBIMockupView(std::make_unique<MenuBarTimeIconView>(time, std::move(icon)),
                                parent)
        , time_(time) {}

    const QString& time() const { return time_; }

private:
    QString time_;
};
