// The selected-icon preference: random bytes as the JSON text of an icon's raw value.
#include "FuzzSupport.h"
#include "Icon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Icon> icon = decodeIcon(FuzzSupport::bytes(data, size));
    // Whatever decodes must encode to a text that decodes to the same icon.
    if (icon && decodeIcon(encodeIcon(*icon)) != icon) {
        std::abort();
    }
    return 0;
}
