#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "ui/form1.h"
#include "ui/program_start.h"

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
    return runProgram(argc, argv, [](Form1& form) {
        if (const QString shot = qEnvironmentVariable("KABSET_SCREENSHOT"); !shot.isEmpty()) {
            scheduleScreenshot(form, shot);
        }
    });
}
