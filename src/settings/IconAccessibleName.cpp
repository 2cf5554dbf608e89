#include "IconAccessibleName.h"

#include <QCoreApplication>

QString iconAccessibleName(Icon icon) {
    const auto name = [](const char* text) {
        return QCoreApplication::translate("IconAccessibleName", text);
    };
    switch (icon) {
    case Icon::battery1V:
        return name("Battery, vertical");
    case Icon::battery1H:
        return name("Battery, horizontal");
    case Icon::battery1HWithBolt:
        return name("Battery with bolt, horizontal");
    case Icon::battery2V:
        return name("Rounded battery, vertical");
    case Icon::battery2H:
        return name("Rounded battery, horizontal");
    case Icon::battery2HWithBolt:
        return name("Rounded battery with bolt, horizontal");
    case Icon::battery2VInverted:
        return name("Rounded battery, inverted, vertical");
    case Icon::battery2HInverted:
        return name("Rounded battery, inverted, horizontal");
    case Icon::battery2HInvertedWithBolt:
        return name("Rounded battery with bolt, inverted, horizontal");
    case Icon::battery2VBlack:
        return name("Rounded battery, solid, vertical");
    case Icon::battery2HBlack:
        return name("Rounded battery, solid, horizontal");
    case Icon::battery2HBlackWithBolt:
        return name("Rounded battery with bolt, solid, horizontal");
    case Icon::arrowUpSquare:
        return name("Arrow up in a square");
    case Icon::arrowUpSquareFill:
        return name("Arrow up in a filled square");
    case Icon::arrowUpCircle:
        return name("Arrow up in a circle");
    case Icon::arrowUpCircleFill:
        return name("Arrow up in a filled circle");
    case Icon::arrowshapeUpCircle:
        return name("Block arrow up in a circle");
    case Icon::arrowshapeUpCircleFill:
        return name("Block arrow up in a filled circle");
    case Icon::arrowshapeUp:
        return name("Block arrow up");
    case Icon::arrowshapeUpFill:
        return name("Filled block arrow up");
    case Icon::arrowtriangleUpCircle:
        return name("Triangle up in a circle");
    case Icon::arrowtriangleUpCircleFill:
        return name("Triangle up in a filled circle");
    case Icon::arrowtriangleUpSquare:
        return name("Triangle up in a square");
    case Icon::arrowtriangleUpSquareFill:
        return name("Triangle up in a filled square");
    case Icon::arrowDownSquare:
        return name("Arrow down in a square");
    case Icon::arrowDownSquareFill:
        return name("Arrow down in a filled square");
    case Icon::arrowDownCircle:
        return name("Arrow down in a circle");
    case Icon::arrowDownCircleFill:
        return name("Arrow down in a filled circle");
    case Icon::arrowshapeDownCircle:
        return name("Block arrow down in a circle");
    case Icon::arrowshapeDownCircleFill:
        return name("Block arrow down in a filled circle");
    case Icon::arrowshapeDown:
        return name("Block arrow down");
    case Icon::arrowshapeDownFill:
        return name("Filled block arrow down");
    case Icon::arrowtriangleDownCircle:
        return name("Triangle down in a circle");
    case Icon::arrowtriangleDownCircleFill:
        return name("Triangle down in a filled circle");
    case Icon::arrowtriangleDownSquare:
        return name("Triangle down in a square");
    case Icon::arrowtriangleDownSquareFill:
        return name("Triangle down in a filled square");
    case Icon::arrowUpToLineCircle:
        return name("Arrow up to a line in a circle");
    case Icon::arrowUpToLineCircleFill:
        return name("Arrow up to a line in a filled circle");
    case Icon::arrowUpToLineSquare:
        return name("Arrow up to a line in a square");
    case Icon::arrowUpToLineSquareFill:
        return name("Arrow up to a line in a filled square");
    case Icon::bolt:
        return name("Bolt");
    case Icon::boltFill:
        return name("Filled bolt");
    case Icon::boltCircle:
        return name("Bolt in a circle");
    case Icon::boltCircleFill:
        return name("Bolt in a filled circle");
    case Icon::boltSquare:
        return name("Bolt in a square");
    case Icon::boltSquareFill:
        return name("Bolt in a filled square");
    case Icon::poweroutletTypeA:
        return name("Power outlet, type A");
    case Icon::poweroutletTypeAFill:
        return name("Filled power outlet, type A");
    case Icon::poweroutletTypeC:
        return name("Power outlet, type C");
    case Icon::poweroutletTypeCFill:
        return name("Filled power outlet, type C");
    case Icon::poweroutletTypeG:
        return name("Power outlet, type G");
    case Icon::poweroutletTypeGFill:
        return name("Filled power outlet, type G");
    }
    return rawValue(icon);
}
