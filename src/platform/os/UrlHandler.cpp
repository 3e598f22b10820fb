#include "platform/os/UrlHandler.h"

#include <QDesktopServices>

namespace {

class TDesktopUrlHandler : public IUrlHandler {
public:
    // The desktop starts the browser on its own; without a network the browser says so.
    bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

IUrlHandler* gHandler = nullptr;

}  // namespace

IUrlHandler& UrlHandler()
{
    static TDesktopUrlHandler desktop;
    return gHandler ? *gHandler : desktop;
}

void SetUrlHandler(IUrlHandler* handler) { gHandler = handler; }
