#include "ui/xlib_requests.h"

#include <QGuiApplication>

// Xlib's macros (Bool, Status, ...) clash with Qt's headers: it comes last.
#include <X11/Xlib.h>

void settleXlibRequests() {
    if (!qGuiApp) return;
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (Display* d = x11->display()) XSync(d, False);
    }
}
