#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "model/number_text.h"
#include "ui/form1.h"

namespace {

bool hasDisplay() {
    for (const char* var : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(var);
        if (v && *v) return true;
    }
    return false;
}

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
    if (!hasDisplay()) {
        std::fputs("kabset: no display available (DISPLAY is not set)\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    setRegionalDecimalSeparator(QLocale::system().decimalPoint().toStdString());

    Form1 form;  // its load handler runs as it is created, before it is first shown
    form.show();
    if (const QString shot = qEnvironmentVariable("KABSET_SCREENSHOT"); !shot.isEmpty()) {
        scheduleScreenshot(form, shot);
    }
    return app.exec();
}
