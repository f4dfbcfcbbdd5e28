#include "ui/program_start.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <optional>

#include "model/number_text.h"
#include "ui/display_check.h"
#include "ui/form1.h"
#include "ui/platform_start.h"

void setUpApplication() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    setRegionalDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

int runProgram(int& argc, char** argv, const std::function<void(Form1&)>& beforeShow) {
    DisplayCheck display = checkDisplay(displayRequest(currentDisplaySettings(argc, argv)));
    if (!display.problem.empty()) {
        std::fprintf(stderr, "%s\n", display.problem.c_str());
        return 1;
    }
    // The platform starts with the application object, and makes its first native
    // window as the main window is shown.
    std::optional<PlatformStart> starting(std::in_place, display.platform);
    QApplication app(argc, argv);
    setUpApplication();

    starting->cover(false);
    Form1 form;  // its load handler runs as it is created, before it is first shown
    if (beforeShow) beforeShow(form);
    starting->cover(true);
    form.show();
    starting.reset();
    display.xConnection.reset();
    return app.exec();
}
