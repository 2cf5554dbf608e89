#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>
#include <variant>

// A property of the smart-battery service as the service holds it, with its own dynamic type.
using RegistryScalar = std::variant<bool, qint64, double, QString>;
using RegistryDictionary = QMap<QString, RegistryScalar>;
using RegistryProperty = std::variant<bool, qint64, double, QString, RegistryDictionary>;

// A typed reading of one smart-battery key.
using BatteryReading = std::variant<bool, qint64, float, QString>;
