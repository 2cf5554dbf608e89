/*
 * Turns an icon into a translated phrase for assistive technology, such as the description
 * ChooseIconButtonView sets on its button. A single switch maps the listed icons to phrases, and a
 * value it does not match comes back as its raw value. Nothing is cached: the translation is
 * looked up on each call, so the result follows the translators installed at that moment. The
 * phrases say what the picture looks like, not which charging state it is used for.
 */
#include "IconAccessibleName.h"

#include <QCoreApplication>

// A free function has no tr() of its own, so the context is spelled out in each call. Context and
// phrase stay literals so that lupdate can collect them, and together they form the lookup key:
// editing either one detaches its existing translations. Without a matching translation Qt returns
// the English phrase.
QString iconAccessibleName(Icon icon) {
    // There is no default case, so compilers that check enum switches can warn when a new icon has
    // no phrase.
    switch (icon) {
    // Battery phrases begin with the shape and end with the orientation, with bolt and fill
    // between them: battery2HInvertedWithBolt becomes "Rounded battery with bolt, inverted,
    // horizontal".
    case Icon::battery1V:
        return QCoreApplication::translate("IconAccessibleName", "Battery, vertical");
    case Icon::battery1H:
        return QCoreApplication::translate("IconAccessibleName", "Battery, horizontal");
    // Bolt variants appear only among the horizontal batteries.
    case Icon::battery1HWithBolt:
        return QCoreApplication::translate("IconAccessibleName", "Battery with bolt, horizontal");
    // The digit is not spoken. The second family is told apart by "Rounded", while the first is
    // simply "Battery".
    case Icon::battery2V:
        return QCoreApplication::translate("IconAccessibleName", "Rounded battery, vertical");
    case Icon::battery2H:
        return QCoreApplication::translate("IconAccessibleName", "Rounded battery, horizontal");
    case Icon::battery2HWithBolt:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Rounded battery with bolt, horizontal");
    case Icon::battery2VInverted:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Rounded battery, inverted, vertical");
    case Icon::battery2HInverted:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Rounded battery, inverted, horizontal");
    case Icon::battery2HInvertedWithBolt:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Rounded battery with bolt, inverted, horizontal");
    // Black is spoken as "solid", a word about the fill and not about a colour.
    case Icon::battery2VBlack:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Rounded battery, solid, vertical");
    case Icon::battery2HBlack:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Rounded battery, solid, horizontal");
    case Icon::battery2HBlackWithBolt:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Rounded battery with bolt, solid, horizontal");
    // For a symbol inside a shape, Fill describes the shape, so the phrase ends in "a filled
    // square" while the arrow's own words stay the same.
    case Icon::arrowUpSquare:
        return QCoreApplication::translate("IconAccessibleName", "Arrow up in a square");
    case Icon::arrowUpSquareFill:
        return QCoreApplication::translate("IconAccessibleName", "Arrow up in a filled square");
    case Icon::arrowUpCircle:
        return QCoreApplication::translate("IconAccessibleName", "Arrow up in a circle");
    case Icon::arrowUpCircleFill:
        return QCoreApplication::translate("IconAccessibleName", "Arrow up in a filled circle");
    // "Block" keeps these apart from the plain arrows: without it arrowUpCircle and
    // arrowshapeUpCircle would both read "Arrow up in a circle".
    case Icon::arrowshapeUpCircle:
        return QCoreApplication::translate("IconAccessibleName", "Block arrow up in a circle");
    case Icon::arrowshapeUpCircleFill:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Block arrow up in a filled circle");
    // No shape surrounds this arrow, so in the next case "Filled" describes the arrow itself and
    // moves to the front.
    case Icon::arrowshapeUp:
        return QCoreApplication::translate("IconAccessibleName", "Block arrow up");
    case Icon::arrowshapeUpFill:
        return QCoreApplication::translate("IconAccessibleName", "Filled block arrow up");
    case Icon::arrowtriangleUpCircle:
        return QCoreApplication::translate("IconAccessibleName", "Triangle up in a circle");
    case Icon::arrowtriangleUpCircleFill:
        return QCoreApplication::translate("IconAccessibleName", "Triangle up in a filled circle");
    case Icon::arrowtriangleUpSquare:
        return QCoreApplication::translate("IconAccessibleName", "Triangle up in a square");
    case Icon::arrowtriangleUpSquareFill:
        return QCoreApplication::translate("IconAccessibleName", "Triangle up in a filled square");
    // The twelve downward cases repeat the twelve upward ones in the same order with only the
    // direction changed; reword both sets together.
    case Icon::arrowDownSquare:
        return QCoreApplication::translate("IconAccessibleName", "Arrow down in a square");
    case Icon::arrowDownSquareFill:
        return QCoreApplication::translate("IconAccessibleName", "Arrow down in a filled square");
    case Icon::arrowDownCircle:
        return QCoreApplication::translate("IconAccessibleName", "Arrow down in a circle");
    case Icon::arrowDownCircleFill:
        return QCoreApplication::translate("IconAccessibleName", "Arrow down in a filled circle");
    case Icon::arrowshapeDownCircle:
        return QCoreApplication::translate("IconAccessibleName", "Block arrow down in a circle");
    case Icon::arrowshapeDownCircleFill:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Block arrow down in a filled circle");
    case Icon::arrowshapeDown:
        return QCoreApplication::translate("IconAccessibleName", "Block arrow down");
    case Icon::arrowshapeDownFill:
        return QCoreApplication::translate("IconAccessibleName", "Filled block arrow down");
    case Icon::arrowtriangleDownCircle:
        return QCoreApplication::translate("IconAccessibleName", "Triangle down in a circle");
    case Icon::arrowtriangleDownCircleFill:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Triangle down in a filled circle");
    case Icon::arrowtriangleDownSquare:
        return QCoreApplication::translate("IconAccessibleName", "Triangle down in a square");
    case Icon::arrowtriangleDownSquareFill:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Triangle down in a filled square");
    // "To a line" is what separates these four from the plain upward arrows in a circle or square.
    // They have no downward counterparts in this switch.
    case Icon::arrowUpToLineCircle:
        return QCoreApplication::translate("IconAccessibleName", "Arrow up to a line in a circle");
    case Icon::arrowUpToLineCircleFill:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Arrow up to a line in a filled circle");
    case Icon::arrowUpToLineSquare:
        return QCoreApplication::translate("IconAccessibleName", "Arrow up to a line in a square");
    case Icon::arrowUpToLineSquareFill:
        return QCoreApplication::translate("IconAccessibleName",
                                           "Arrow up to a line in a filled square");
    // Bolts follow both patterns: alone, the fill leads, as in "Filled bolt"; enclosed, it belongs
    // to the shape, as in "Bolt in a filled circle".
    case Icon::bolt:
        return QCoreApplication::translate("IconAccessibleName", "Bolt");
    case Icon::boltFill:
        return QCoreApplication::translate("IconAccessibleName", "Filled bolt");
    case Icon::boltCircle:
        return QCoreApplication::translate("IconAccessibleName", "Bolt in a circle");
    case Icon::boltCircleFill:
        return QCoreApplication::translate("IconAccessibleName", "Bolt in a filled circle");
    case Icon::boltSquare:
        return QCoreApplication::translate("IconAccessibleName", "Bolt in a square");
    case Icon::boltSquareFill:
        return QCoreApplication::translate("IconAccessibleName", "Bolt in a filled square");
    // The outlet types differ in speech only by the closing letter, so it must stay in every
    // phrase.
    case Icon::poweroutletTypeA:
        return QCoreApplication::translate("IconAccessibleName", "Power outlet, type A");
    case Icon::poweroutletTypeAFill:
        return QCoreApplication::translate("IconAccessibleName", "Filled power outlet, type A");
    case Icon::poweroutletTypeC:
        return QCoreApplication::translate("IconAccessibleName", "Power outlet, type C");
    case Icon::poweroutletTypeCFill:
        return QCoreApplication::translate("IconAccessibleName", "Filled power outlet, type C");
    case Icon::poweroutletTypeG:
        return QCoreApplication::translate("IconAccessibleName", "Power outlet, type G");
    case Icon::poweroutletTypeGFill:
        return QCoreApplication::translate("IconAccessibleName", "Filled power outlet, type G");
    }
    // Reached only by a value that matches no case, such as an icon added without a phrase. The
    // result is then the untranslated raw value, so the caller still gets something that
    // identifies the icon.
    return rawValue(icon);
}
