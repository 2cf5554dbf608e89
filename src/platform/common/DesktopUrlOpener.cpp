#include "Logger.h"
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Qt asks the desktop portal where there is one and runs xdg-open otherwise; macOS and Windows
// have their own handlers behind the same call.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override {
        if (QDesktopServices::openUrl(url)) {
            return true;
        }
        Logger::shared(LogCategory::desktop)
            .error("Unable to open %s", qUtf8Printable(url.toDisplayString(QUrl::RemoveUserInfo)));
        return false;
    }
};

} // namespace

UrlOpener& UrlOpener::shared() {
    static DesktopUrlOpener opener;
    return opener;
}
