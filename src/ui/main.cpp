#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "model/number_text.h"
#include "ui/display_check.h"
#include "ui/form1.h"
#include "ui/platform_start.h"

namespace {

// With KABSET_SCREENSHOT set to a file name, the program saves a picture of its
// main window there once the window is up, and ends: used by the tests.
void scheduleScreenshot(Form1& form, const QString& path) {
    QTimer::singleShot(1500, &form, [&form, path] {
        QPixmap shot;
        if (QScreen* s = form.screen()) shot = s->grabWindow(form.winId());
        if (shot.isNull() || shot.size() != form.size()) shot = form.grab();
        const bool saved = shot.save(path, "PNG");
        if (!saved) std::fprintf(stderr, "kabset: could not save %s\n", qPrintable(path));
        QApplication::exit(saved ? 0 : 1);
    });
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck display = checkDisplay(displayRequest(currentDisplaySettings(argc, argv)));
    if (!display.problem.empty()) {
        std::fprintf(stderr, "%s\n", display.problem.c_str());
        return 1;
    }
    // The platform starts with the application object, and makes its first native
    // window as the main window is shown.
    std::optional<PlatformStart> starting(std::in_place, display.platform);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    setRegionalDecimalSeparator(QLocale::system().decimalPoint().toStdString());

    starting->cover(false);
    Form1 form;  // its load handler runs as it is created, before it is first shown
    starting->cover(true);
    form.show();
    starting.reset();
    display.xConnection.reset();
    if (const QString shot = qEnvironmentVariable("KABSET_SCREENSHOT"); !shot.isEmpty()) {
        scheduleScreenshot(form, shot);
    }
    return app.exec();
}
