#pragma once

#include "BatteryTypes.h"
#include "CardView.h"

#include <optional>

// The last adapter's manufacturer, under an Apple logo for Apple's own adapters.
class AdapterManufacturerView : public CardView {
    Q_OBJECT

public:
    AdapterManufacturerView(const std::optional<QString>& name, PowerSource powerSource,
                            QWidget* parent = nullptr);

    // The symbol for a manufacturer name and its point size.
    static QString symbolFor(const QString& name);
    static double pointSizeFor(const QString& name);
};
