#pragma once

#include "SettingsServices.h"

#include <QList>
#include <QWidget>

class BatteryWarningsView;
class ChargeLimitView;
class QScrollArea;
class QVBoxLayout;

// The Battery page: the battery's sections, one card each, from the top, with the padding and
// the gaps of the General page. Sections that do not fit the page scroll.
class SettingsBatteryView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{500, 500};
    static constexpr int PADDING = 20;
    static constexpr int SECTION_GAP = 35;

    explicit SettingsBatteryView(const SettingsServices& services, QWidget* parent = nullptr);

    BatteryWarningsView* warnings() const { return warnings_; }
    // Null where the program has no charge limit to show (a simulated battery).
    ChargeLimitView* chargeLimit() const { return chargeLimit_; }
    const QList<QWidget*>& sections() const { return sections_; }
    // Whether the sections are higher than the page, which then shows a scroll bar.
    bool scrolls() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Puts the section below the others; the page owns it.
    void addSection(QWidget* section);

    QScrollArea* scroll_;
    QVBoxLayout* stack_;
    QList<QWidget*> sections_;
    BatteryWarningsView* warnings_;
    ChargeLimitView* chargeLimit_ = nullptr;
};
