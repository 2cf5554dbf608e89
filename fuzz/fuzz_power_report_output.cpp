// The power report's output as the health refresh reads it.
#include "BatteryDataFromShell.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Malformed UTF-8 becomes replacement characters, so the parsers get a valid string from any
    // bytes.
    const QString response = QString::fromUtf8(FuzzSupport::bytes(data, size));
    Logger& logger = FuzzSupport::silentLogger();
    const std::optional<qint64> capacity = BatteryDataFromShell::parseMaxCapacity(response, logger);
    // No capacity is a fine answer to random text; a negative one is not.
    if (capacity && *capacity < 0) {
        std::abort();
    }
    // Any condition is accepted, so this call only has to return.
    [[maybe_unused]] const std::optional<QString> condition =
        BatteryDataFromShell::parseCondition(response, logger);
    return 0;
}
