/*
 * Sends any network's entry events to the real window, with a polling timer to accept the notices.
 */
#include "window_entry.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/form1.h"
#include "ui_test_support.h"

namespace bench {

void enterInWindow(Form1& form, const cases::Network& n) {
    for (const FormEvent& e : cases::entry(n).events)
        uitest::sendToWindow(form, e, uitest::Input::Direct);
}

BoxAnswerer::BoxAnswerer() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Only a message box is accepted; another kind of modal window stays open and is not
        // counted.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++answered;
            box->accept();
        }
    });
    timer_.start();
}

}  // namespace bench
