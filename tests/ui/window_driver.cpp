// Acts on the running program's main window from outside, over X, as a window
// manager and a user would:
//   window_driver close-box         asks the window to close, as its close box does
//   window_driver click <control>   clicks the middle of a control of the main window
//   window_driver where <control>   prints the window's id and the middle of the control
//                                   in it, "<id> <x> <y>", for xdotool to act there
// It waits until the window "Кабельная сеть" is shown, then sends the event and ends.
// Exit status: 0 when the event was sent, 1 when the window did not appear.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ui/layout_table.h"

namespace {

constexpr std::string_view kTitle = "Кабельная сеть";
// Valgrind starts the program slowly.
constexpr auto kWaitForWindow = std::chrono::seconds(120);

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> reply(T* r) {
    return Reply<T>(r, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto r = reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type) {
    auto r =
        reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 1024), nullptr));
    if (!r) return {};
    const int len = xcb_get_property_value_length(r.get());
    return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                       static_cast<std::size_t>(len));
}

bool viewable(xcb_connection_t* c, xcb_window_t w) {
    auto r = reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The shown top-level window with the main window's title; without a window manager
// the program's windows are children of the root.
std::optional<xcb_window_t> findMainWindow(xcb_connection_t* c, xcb_window_t root) {
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree) return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t w = children[i];
        if (property(c, w, netName, utf8) == kTitle && viewable(c, w)) return w;
    }
    return std::nullopt;
}

// The middle of the named control, in the main window's coordinates: each control's
// position is counted from its parent panel's.
std::optional<std::pair<int, int>> controlCentre(std::string_view name) {
    const std::vector<ControlSpec>& layout = mainWindowLayout();
    auto find = [&](std::string_view n) -> const ControlSpec* {
        for (const ControlSpec& s : layout)
            if (s.name == n) return &s;
        return nullptr;
    };
    const ControlSpec* spec = find(name);
    if (!spec) return std::nullopt;
    int x = spec->x + (spec->w > 0 ? spec->w / 2 : 4);
    int y = spec->y + (spec->h > 0 ? spec->h / 2 : 4);
    for (const ControlSpec* p = find(spec->parent); p; p = find(p->parent)) {
        x += p->x;
        y += p->y;
    }
    return std::make_pair(x, y);
}

void sendCloseRequest(xcb_connection_t* c, xcb_window_t w) {
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = atom(c, "WM_PROTOCOLS");
    ev.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
}

void sendClick(xcb_connection_t* c, xcb_window_t root, xcb_window_t w, int x, int y) {
    auto geo = reply(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, w, root, static_cast<int16_t>(x), static_cast<int16_t>(y)),
        nullptr));
    const int16_t rootX = geo ? geo->dst_x : static_cast<int16_t>(x);
    const int16_t rootY = geo ? geo->dst_y : static_cast<int16_t>(y);
    for (const uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
        xcb_button_press_event_t ev{};
        ev.response_type = type;
        ev.detail = 1;  // the left button
        ev.time = XCB_CURRENT_TIME;
        ev.root = root;
        ev.event = w;
        ev.child = XCB_NONE;
        ev.root_x = rootX;
        ev.root_y = rootY;
        ev.event_x = static_cast<int16_t>(x);
        ev.event_y = static_cast<int16_t>(y);
        ev.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
        ev.same_screen = 1;
        xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view cmd = argc > 1 ? argv[1] : "";
    if (!(cmd == "close-box" && argc == 2) && !((cmd == "click" || cmd == "where") && argc == 3)) {
        std::fputs("usage: window_driver close-box | click <control> | where <control>\n", stderr);
        return 2;
    }
    std::optional<std::pair<int, int>> at;
    if (cmd != "close-box") {
        at = controlCentre(argv[2]);
        if (!at) {
            std::fprintf(stderr, "window_driver: no control %s\n", argv[2]);
            return 2;
        }
    }

    int screenNo = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNo);
    if (xcb_connection_has_error(c)) {
        std::fputs("window_driver: cannot open the display\n", stderr);
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNo; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;

    const auto deadline = std::chrono::steady_clock::now() + kWaitForWindow;
    std::optional<xcb_window_t> w;
    while (!(w = findMainWindow(c, root))) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fputs("window_driver: the main window did not appear\n", stderr);
            xcb_disconnect(c);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Let the program finish showing the window before it gets input.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    if (cmd == "where") {
        std::printf("%u %d %d\n", *w, at->first, at->second);
    } else if (cmd == "close-box") {
        sendCloseRequest(c, *w);
    } else {
        sendClick(c, root, *w, at->first, at->second);
    }
    // A round trip: the server has handled the event before the connection goes.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    return 0;
}
