#pragma once

// On X, lets Xlib forget the requests it has sent. Qt sets each new window's title
// through Xlib as well as through xcb, and Xlib keeps a small record of every request
// it sends until it next reads a reply from the server, which Qt's own traffic
// through xcb never makes it do: without this, each window made and destroyed leaves
// its records, and the memory grows. One round trip through Xlib clears them.
// Does nothing on other platforms.
void settleXlibRequests();
