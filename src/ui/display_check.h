#pragma once

#include <memory>
#include <string>

#include "ui/display_request.h"

// Whether the windows can be shown where they were asked for, found out before the
// application object is made: for X, whether a server answers on the display; for
// any platform, whether its plugin is there. A plugin that is there but fails as it
// starts is left to PlatformStart.
struct xcb_connection_t;

struct XConnectionCloser {
    void operator()(xcb_connection_t* c) const;
};

struct DisplayCheck {
    std::string platform;  // the first platform that passed
    std::string problem;   // one line for the user, "kabset: ..."; empty when one passed
    // The check's connection to the X server, to be closed once Qt has its own: a
    // server left without clients resets, and Qt connecting during the reset would
    // fail (Xvfb with the program as its only client).
    std::unique_ptr<xcb_connection_t, XConnectionCloser> xConnection;
};

DisplayCheck checkDisplay(const DisplayRequest& request);
