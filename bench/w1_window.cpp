/*
 * Sends W1's entry events to the widgets in order, while a timer accepts the message boxes they
 * raise.
 */
#include "w1_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include "ui/form1.h"
#include "ui_test_support.h"
#include "worked_cases.h"

namespace w1 {

void enterInWindow(Form1& form) {
    for (const FormEvent& e : cases::entry(cases::kW1).events)
        uitest::sendToWindow(form, e, uitest::Input::Direct);
}

BoxAnswerer::BoxAnswerer() {
    // Fires whenever the event loop is idle, including a modal box's own loop, while the code that
    // opened it still waits.
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++answered;
            box->accept();
        }
    });
    timer_.start();
}

}  // namespace w1
