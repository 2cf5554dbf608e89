#pragma once

#include "ButtonState.h"
#include "MenuRowGroup.h"
#include "SettingsMenuButton.h"
#include "SettingsMenuItemView.h"

#include <QWidget>
#include <optional>

class AppStatus;
class MoreInfoPopover;
class QuitPopoverView;

// The settings window's menu column: General, Battery, Menu bar icon, Support and About, then,
// below a line, Quit Pellum, which asks before it quits. It keeps each entry's highlight; the
// selected page lives in AppStatus.
class SettingsMenuView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{200, 500};
    static constexpr int PADDING = 10;
    static constexpr int SPACING = 10;

    explicit SettingsMenuView(AppStatus& status, QWidget* parent = nullptr);

    // Every entry idle, then the selected page's entry selected: runs each time the column is
    // shown.
    void appear();

    // The state the menu holds for the entry; absent when it holds none.
    std::optional<ButtonState> state(SettingsMenuButton button) const;
    SettingsMenuItemView* item(SettingsMenuButton button) const;

    bool quitPopoverShown() const { return quitPopoverShown_; }
    void setQuitPopoverShown(bool shown);
    QuitPopoverView* quitPopoverView() const { return quitView_; }
    MoreInfoPopover* quitPopover() const { return quitPopover_; }
    // Where the quit question hangs: the bottom centre of the Quit entry, in global coordinates.
    QPoint quitPopoverAnchor() const;

Q_SIGNALS:
    // "Yes" in the quit question.
    void quitConfirmed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    AppStatus& status_;
    MenuRowGroup<SettingsMenuButton, SettingsMenuItemView> items_;
    bool quitPopoverShown_ = false;
    QuitPopoverView* quitView_;
    MoreInfoPopover* quitPopover_;
};
