#include "ui/system_colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <cstdlib>
#include <optional>

namespace {

struct SystemColor {
    std::optional<QPalette::ColorRole> role;  // the palette role that means the same
    QPalette::ColorGroup group;
    QColor fallback;  // when no role fits, or it fits badly
};

constexpr auto A = QPalette::Active;
constexpr auto D = QPalette::Disabled;

// Indexes as the colour values number them. Qt has no roles for title bars, the
// desktop or window borders: those draw in fixed colours, chosen so that the lamps
// (on: inactive caption text, off: active border), the result boxes (tooltip back),
// the low-level boxes (inactive caption text) and the recommended level (orange on
// desktop) all stay apart on screen.
const std::array<SystemColor, 31> kTable{{
    {QPalette::Button, A, QColor(200, 200, 200)},           // 0 scroll bar
    {std::nullopt, A, QColor(58, 110, 165)},                // 1 desktop
    {QPalette::Highlight, A, QColor(10, 36, 106)},          // 2 active caption
    {QPalette::Dark, A, QColor(128, 128, 128)},             // 3 inactive caption
    {QPalette::Base, A, QColor(255, 255, 255)},             // 4 menu background
    {QPalette::Base, A, QColor(255, 255, 255)},             // 5 window background
    {QPalette::Shadow, A, QColor(0, 0, 0)},                 // 6 window frame
    {QPalette::Text, A, QColor(0, 0, 0)},                   // 7 menu text
    {QPalette::Text, A, QColor(0, 0, 0)},                   // 8 window text
    {std::nullopt, A, QColor(0, 0, 0)},                     // 9 title-bar text
    {QPalette::Window, A, QColor(212, 208, 200)},           // 10 active border
    {QPalette::Window, A, QColor(212, 208, 200)},           // 11 inactive border
    {QPalette::Dark, A, QColor(128, 128, 128)},             // 12 application workspace
    {QPalette::Highlight, A, QColor(10, 36, 106)},          // 13 highlight
    {QPalette::HighlightedText, A, QColor(255, 255, 255)},  // 14 highlighted text
    {QPalette::Button, A, QColor(212, 208, 200)},           // 15 button face
    {QPalette::Dark, A, QColor(128, 128, 128)},             // 16 button shadow
    {QPalette::Text, D, QColor(128, 128, 128)},             // 17 grey text
    {QPalette::ButtonText, A, QColor(0, 0, 0)},             // 18 button text
    {std::nullopt, A, QColor(140, 230, 140)},               // 19 inactive caption text
    {QPalette::Light, A, QColor(255, 255, 255)},            // 20 button highlight
    {QPalette::Shadow, A, QColor(64, 64, 64)},              // 21 3-D dark shadow
    {QPalette::Midlight, A, QColor(212, 208, 200)},         // 22 3-D light
    {QPalette::ToolTipText, A, QColor(0, 0, 0)},            // 23 tooltip text
    {QPalette::ToolTipBase, A, QColor(255, 255, 225)},      // 24 tooltip background
    {std::nullopt, A, QColor(192, 192, 192)},               // 25
    {QPalette::Link, A, QColor(0, 102, 204)},               // 26 hot-tracked item
    {QPalette::Highlight, A, QColor(166, 202, 240)},        // 27 active caption gradient
    {QPalette::Dark, A, QColor(192, 192, 192)},             // 28 inactive caption gradient
    {QPalette::Highlight, A, QColor(49, 106, 197)},         // 29 menu highlight
    {QPalette::Window, A, QColor(236, 233, 216)},           // 30 menu bar
}};

bool close(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           60;
}

QColor fixed(Color c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace

QColor systemColor(int index) {
    if (index < 0 || index >= static_cast<int>(kTable.size())) return kTable[15].fallback;
    const SystemColor& s = kTable[index];
    if (!s.role) return s.fallback;
    const QColor c = QGuiApplication::palette().color(s.group, *s.role);
    // A palette whose window or tooltip colour comes near the lamp-on colour or the
    // box colour would hide the lamps or the results: keep the fixed one then. The
    // results are drawn in the fixed title-bar text colour, so their ground stays light.
    if (index == systemColorIndex(colors::kLampOff) ||
        index == systemColorIndex(colors::kResults)) {
        if (close(c, kTable[systemColorIndex(colors::kLampOn)].fallback) ||
            close(c, fixed(colors::kBox))) {
            return s.fallback;
        }
    }
    if (index == systemColorIndex(colors::kResults) && c.lightness() < 160) return s.fallback;
    return c;
}

QColor toQColor(Color c) {
    if (isSystemColor(c)) return systemColor(systemColorIndex(c));
    return fixed(c);
}
