#include "UpdateBackendPlugin.h"
