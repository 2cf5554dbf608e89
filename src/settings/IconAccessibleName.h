#pragma once

#include "Icon.h"

#include <QString>

// What a screen reader says for an icon of the pickers: its look in words, such as
// "Battery, vertical".
QString iconAccessibleName(Icon icon);
