/*
 * Works out which display platforms will be tried, and where, from the environment and the command
 * line. currentDisplaySettings captures both as plain strings, and displayRequest decides from
 * those alone, so it can be run on made-up settings. Command-line options replace the
 * environment's values, and session hints count only when no platform is named.
 */
#include "ui/display_request.h"

#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

// tolower is undefined for negative values, which a plain char may hold, hence the cast.
std::string lowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "wayland;xcb:option" -> wayland, xcb
std::vector<std::string> platformKeys(std::string_view list) {
    // There is one key per entry, empty entries included: "xcb;" gives "xcb" and "", and an empty
    // list gives a single "".
    std::vector<std::string> keys;
    for (;;) {
        const std::size_t end = list.find(';');
        const std::string_view entry = list.substr(0, end);
        keys.push_back(lowerCase(entry.substr(0, entry.find(':'))));
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return keys;
}

// An unset variable and an empty one look the same to the callers.
std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Reads the options of one reader of the command line, the last of each counting:
// the application object reads the platform's, the X platform reads -display.
void readOptions(const std::vector<std::string>& args,
                 std::initializer_list<std::pair<std::string_view, std::string*>> options) {
    // Stops before the last argument, as an option there has no value after it.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg.starts_with("--")) arg.remove_prefix(1);
        for (const auto& [name, value] : options) {
            if (arg == name) {
                *value = args[++i];
                break;
            }
        }
    }
}

}  // namespace

DisplayRequest displayRequest(const DisplaySettings& given) {
    std::string platform = given.platform;
    std::string pluginPath = given.pluginPath;
    std::string xDisplay;
    // Two passes, because a matched option swallows the next argument whatever it is. In
    // "-platform -display :1" the first pass takes "-display" as the platform, while the second
    // still reads ":1" as the display.
    readOptions(given.args, {{"-platform", &platform}, {"-platformpluginpath", &pluginPath}});
    readOptions(given.args, {{"-display", &xDisplay}});

    DisplayRequest r;
    if (!platform.empty()) {
        r.platforms = platformKeys(platform);
    } else {
        if (!given.waylandDisplay.empty() || given.sessionType == "wayland") {
            r.platforms.push_back("wayland");
        }
        r.platforms.push_back("xcb");
    }
    r.pluginPath = pluginPath;
    r.xDisplay = xDisplay.empty() ? given.display : xDisplay;
    return r;
}

DisplaySettings currentDisplaySettings(int argc, char** argv) {
    DisplaySettings s;
    s.platform = environment("QT_QPA_PLATFORM");
    s.pluginPath = environment("QT_QPA_PLATFORM_PLUGIN_PATH");
    s.display = environment("DISPLAY");
    s.waylandDisplay = environment("WAYLAND_DISPLAY");
    s.sessionType = environment("XDG_SESSION_TYPE");
    for (int i = 1; i < argc; ++i)
        s.args.emplace_back(argv[i] ? argv[i] : "");
    return s;
}
