#pragma once

#include <string>
#include <vector>

// Where the windows are to be shown, as the application object will read it when it
// starts: found out beforehand, so that a display that cannot be reached is reported
// in the program's own words instead of ending in Qt's abort.

// What the user gave: the environment and the command line. Each starts empty, so
// that a list of settings names only what it gives.
struct DisplaySettings {
    std::string platform{};           // QT_QPA_PLATFORM
    std::string pluginPath{};         // QT_QPA_PLATFORM_PLUGIN_PATH
    std::string display{};            // DISPLAY
    std::string waylandDisplay{};     // WAYLAND_DISPLAY
    std::string sessionType{};        // XDG_SESSION_TYPE
    std::vector<std::string> args{};  // the command line after the program's name
};

// What Qt will try.
struct DisplayRequest {
    std::vector<std::string> platforms;  // the platform plugins' keys, in the order tried
    std::string pluginPath{};            // a folder of platform plugins looked in first
    std::string xDisplay;                // the X display to connect to; empty: none named
};

// -platform and -platformpluginpath (also with two dashes) win over the environment,
// the last of each counting; a platform entry may carry options after a colon, and
// several entries separated by semicolons are tried in turn. Without one, Qt tries
// Wayland first in a Wayland session, then X. The X display is -display, else DISPLAY.
DisplayRequest displayRequest(const DisplaySettings& given);

DisplaySettings currentDisplaySettings(int argc, char** argv);
