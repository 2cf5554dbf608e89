#pragma once

#include <QByteArrayView>
#include <QVarLengthArray>
#include <optional>

// The properties of a power_supply entry as its uevent file lists them: a line
// POWER_SUPPLY_<NAME>=<value> for each property the driver reports at that moment, named as its
// attribute file is, in capitals, with the value as that file gives it. The kernel builds the
// whole list at each read, so one read stands for a read of every attribute file.
class PowerSupplyUevent {
public:
    // Large enough for the whole file: the kernel gives at most a page.
    static constexpr qsizetype READ_LIMIT = 4096;

    // The properties of the file's text, which the caller keeps while they are used; absent when
    // it lists no type. Older kernels list the type only in its attribute file, test beds
    // list what they were given, and the kernel gives an empty file when a driver fails to report
    // a property: the attribute files are what to read then.
    static std::optional<PowerSupplyUevent> parse(QByteArrayView text);

    // The value of the property behind an attribute file's name ("energy_now"); absent when the
    // file does not list it.
    std::optional<QByteArrayView> value(QByteArrayView attribute) const;

private:
    struct Property {
        // Without the POWER_SUPPLY_ prefix, in capitals.
        QByteArrayView name;
        QByteArrayView value;
    };

    // A battery lists some 30 properties.
    QVarLengthArray<Property, 48> properties_;
};
