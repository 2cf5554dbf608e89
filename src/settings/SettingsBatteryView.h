#pragma once

#include "SettingsServices.h"

#include <QList>
#include <QWidget>

class ChargeLimitView;
class QVBoxLayout;

// The Battery page: the battery's sections, one card each, from the top, with the padding and
// the gaps of the General page.
class SettingsBatteryView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{500, 500};
    static constexpr int PADDING = 20;
    static constexpr int SECTION_GAP = 35;

    explicit SettingsBatteryView(const SettingsServices& services, QWidget* parent = nullptr);

    // Null where the program has no charge limit to show (a simulated battery).
    ChargeLimitView* chargeLimit() const { return chargeLimit_; }
    const QList<QWidget*>& sections() const { return sections_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Puts the section below the others; the page owns it.
    void addSection(QWidget* section);

    QVBoxLayout* stack_;
    QList<QWidget*> sections_;
    ChargeLimitView* chargeLimit_ = nullptr;
};
