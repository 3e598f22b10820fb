#pragma once
// Hands web addresses and local files to the desktop (its browser, its viewer for the file's
// kind). Everything the program opens outside itself goes through here, so tests install a
// handler that records instead of starting programs.

#include <QUrl>

class IUrlHandler {
public:
    virtual ~IUrlHandler() = default;
    // false when the desktop has no program for the address.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

// The installed handler, or the desktop's.
IUrlHandler& UrlHandler();
// nullptr restores the desktop's handler. The caller keeps the handler alive while installed.
void SetUrlHandler(IUrlHandler* handler);

inline bool OpenUrl(const QUrl& url) { return UrlHandler().OpenUrl(url); }
