#pragma once

#include "StatusItem.h"

#include <memory>

// The status item of the running desktop. Needs the QApplication to exist.
std::unique_ptr<StatusItem> createStatusItem();
