// The desktop portal's colour scheme, in a Read or ReadOne reply or a SettingChanged signal:
// any value of the kinds QtDBus gives, wrapped in variants or not.
#include "DBusValues.h"
#include "PortalDesktopAppearance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QVariant reply = DBusValues::value(input);
    const auto scheme = PortalDesktopAppearance::colorSchemeFromValue(reply);
    if (scheme && int(*scheme) > 2) {
        std::abort();
    }
    return 0;
}
