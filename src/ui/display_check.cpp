/*
 * Finds the first requested platform that can be used, before Qt itself tries. The keys of the
 * installed platform plugins are collected once from their metadata, then each requested platform
 * is tested in order: its plugin must be there and, for X, a server must accept a connection. The
 * first to pass ends the search and its X connection, if any, is handed to the caller; otherwise
 * the reasons are gathered into one line.
 */
#include "ui/display_check.h"

#include <xcb/xcb.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

namespace {

// The interface a platform plugin declares; the plugin's metadata says it, and its
// keys, without the library being loaded.
constexpr auto kPlatformPluginIid =
    "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3";

// Where Qt looks for platform plugins: the folder given for them, then "platforms" in
// each library folder (QT_PLUGIN_PATH, Qt's own plugin folder, the program's folder).
std::vector<QString> pluginFolders(const std::string& pluginPath) {
    std::vector<QString> folders;
    if (!pluginPath.empty()) {
        folders.push_back(QString::fromLocal8Bit(pluginPath));
        // The given folder may hold the plugins itself or have them in a "platforms" subfolder, so
        // both are searched.
        folders.push_back(QString::fromLocal8Bit(pluginPath) + QStringLiteral("/platforms"));
    }
    const QString fromEnvironment = qEnvironmentVariable("QT_PLUGIN_PATH");
    for (const QString& folder : fromEnvironment.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders.push_back(folder + QStringLiteral("/platforms"));
    folders.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    std::error_code error;
    // The program's folder is read from the system because no application object exists yet to
    // ask. With an error code passed in, a failed read throws nothing and only leaves this folder
    // out.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(QString::fromStdString(program.parent_path().string()) +
                          QStringLiteral("/platforms"));
    return folders;
}

// Reads the keys of all platform plugins found. A folder that does not exist lists no files and
// adds nothing, and a key found in several folders is kept once.
std::set<std::string> platformPluginKeys(const std::string& pluginPath) {
    std::set<std::string> keys;
    for (const QString& folder : pluginFolders(pluginPath)) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files)) {
            if (!QLibrary::isLibrary(name)) continue;
            const QJsonObject meta = QPluginLoader(dir.absoluteFilePath(name)).metaData();
            if (meta.value(QStringLiteral("IID")).toString() != QLatin1String(kPlatformPluginIid))
                continue;
            const QJsonArray declared = meta.value(QStringLiteral("MetaData"))
                                            .toObject()
                                            .value(QStringLiteral("Keys"))
                                            .toArray();
            // Lower case, to match the requested names, which platformKeys lowers as well.
            for (const auto& key : declared)
                keys.insert(key.toString().toLower().toStdString());
        }
    }
    return keys;
}

using XConnection = std::unique_ptr<xcb_connection_t, XConnectionCloser>;

// Open when a server answers on the display.
XConnection connectTo(const std::string& display) {
    XConnection c(xcb_connect(display.c_str(), nullptr));
    // xcb_connect returns an object even when it fails, and that object must still be
    // disconnected; reset() does so and leaves null as the sign of failure.
    if (xcb_connection_has_error(c.get())) c.reset();
    return c;
}

// With the keys offscreen and xcb the line ends in "(available: offscreen, xcb)".
std::string notAvailable(const std::string& platform, const std::set<std::string>& keys) {
    std::string line = "display platform \"" + platform + "\" is not available (available:";
    const char* separator = " ";
    for (const std::string& key : keys) {
        line += separator + key;
        separator = ", ";
    }
    return line + ")";
}

// Empty when the platform can be tried; for X, with the connection made.
std::string problemWith(const std::string& platform, const DisplayRequest& request,
                        const std::set<std::string>& keys, XConnection& connection) {
    if (!keys.contains(platform)) return notAvailable(platform, keys);
    // For a platform other than X, having the plugin is all that is tested.
    if (platform != "xcb") return {};
    if (request.xDisplay.empty()) return "no display available (DISPLAY is not set)";
    connection = connectTo(request.xDisplay);
    if (!connection) return "cannot open X display \"" + request.xDisplay + "\"";
    return {};
}

}  // namespace

// unique_ptr calls this only for a pointer that is not null.
void XConnectionCloser::operator()(xcb_connection_t* c) const {
    xcb_disconnect(c);
}

DisplayCheck checkDisplay(const DisplayRequest& request) {
    const std::set<std::string> keys = platformPluginKeys(request.pluginPath);
    DisplayCheck check;
    for (const std::string& platform : request.platforms) {
        const std::string problem = problemWith(platform, request, keys, check.xConnection);
        if (problem.empty()) {
            check.platform = platform;
            // Drops the reasons left by platforms that failed earlier, so that an empty problem
            // means success.
            check.problem.clear();
            return check;
        }
        // The program's name opens the line once; later reasons follow after a semicolon.
        check.problem += check.problem.empty() ? "kabset: " : "; ";
        check.problem += problem;
    }
    return check;
}
