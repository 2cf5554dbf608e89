#pragma once

#include "PellumExport.h"

#include <QColor>
#include <QString>
#include <variant>

// A colour of the dashboard: one of the named colours, looked up each time it is drawn so that it
// follows the appearance, or a fixed colour.
class PELLUM_EXPORT CardColor {
public:
    static CardColor named(QString name) { return CardColor(std::move(name)); }
    static CardColor fixed(QColor color) { return CardColor(color); }

    QColor resolve() const;
    // The named colour's name; empty for a fixed colour.
    QString name() const;

    friend bool operator==(const CardColor&, const CardColor&) = default;

private:
    explicit CardColor(std::variant<QString, QColor> value) : value_(std::move(value)) {}

    std::variant<QString, QColor> value_;
};
