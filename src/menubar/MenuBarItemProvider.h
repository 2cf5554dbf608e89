#pragma once

#include "BatteryTime.h"
#include "MenuBarPicture.h"
#include "MenuBarSquareIcon.h"
#include "PellumExport.h"
#include "StatusItem.h"

#include <QObject>
#include <QPointer>
#include <memory>

class BatteryDataProvider;
class Drawable;
class Logger;
class MenuBarItemSelectedItemView;
struct MenuBarElements;
class PreferenceSuite;
class SettingsData;

// Puts the status item's content into the desktop's status item: it hosts the selected layout,
// sizes the item to the stored width, hands over every form of what the layout shows, and
// renders again whenever that changes.
class PELLUM_EXPORT MenuBarItemProvider : public QObject {
    Q_OBJECT

public:
    // The choices the item shows, for the settings page that changes them.
    SettingsData& settings() const { return settings_; }

    MenuBarItemProvider(BatteryDataProvider& battery, SettingsData& settings,
                        PreferenceSuite& defaults, Logger& logger, QObject* parent = nullptr);
    ~MenuBarItemProvider() override;

    static MenuBarItemProvider& shared();

    // Not owned; absent until the application hands its status item over.
    StatusItem* statusItem() const { return statusItem_; }
    void setStatusItem(StatusItem* item);
    // The height of the hosted content: the status area's thickness.
    qreal viewHeight() const;

    // Rebuilds the hosted content at the stored width.
    void update();

    // Whether the item asks for the user's attention (the battery is low): its content then
    // carries the pictures marked as a warning too.
    bool needsAttention() const { return needsAttention_; }
    void setNeedsAttention(bool needsAttention);

    // The content as hosted now, for tests and the tool tip; absent before the first update().
    const MenuBarItemSelectedItemView* content() const { return content_.get(); }

    // Every form the desktop may show the elements in. The colours are the item's own, never the
    // desktop's colour scheme: panels are dark in light schemes and light in dark ones.
    // `keptIcons` holds the squares' icon pictures while the icon looks the same; the symbolic
    // icon is left out for an item whose host shows none. The pictures for the attention state
    // are drawn only while the item needs attention.
    static StatusItemContent statusItemContent(const MenuBarElements& shown, const Drawable& icon,
                                               MenuBarSquareIcon::IconPictures* keptIcons = nullptr,
                                               bool withSymbolicIcon = true,
                                               bool needsAttention = false);
    // The text elements in one line ("37% 4:29"), for hosts that draw a label beside the icon,
    // and the widest such line (for the host to reserve its room); empty when neither is shown.
    static QString label(const MenuBarElements& shown);
    static QString labelGuide(const MenuBarElements& shown);

private:
    // A tick changes several things the content shows; they are drawn together when the
    // provider says the tick is over. Other changes are drawn after the events at hand.
    void scheduleRender();
    void render();
    QString toolTip() const;

    BatteryDataProvider& battery_;
    SettingsData& settings_;
    PreferenceSuite& defaults_;
    Logger& logger_;
    QPointer<StatusItem> statusItem_;
    std::unique_ptr<MenuBarItemSelectedItemView> content_;
    bool renderScheduled_ = false;
    bool needsAttention_ = false;
    // What the status item shows now; a render that comes to the same draws nothing.
    std::optional<MenuBarPicture> shown_;
    // The squares' icon pictures for the icon in shown_.
    MenuBarSquareIcon::IconPictures squareIcons_;
    // What the tool tip last given to the item was made of: most ticks change none of it.
    struct ToolTipInputs {
        std::optional<qint64> charge;
        BatteryChargingStatus status;
        BatteryTime time;
        friend bool operator==(const ToolTipInputs&, const ToolTipInputs&) = default;
    };
    std::optional<ToolTipInputs> toolTipShown_;
};
