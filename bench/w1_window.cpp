#include "w1_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include "model/cable_catalogue.h"
#include "model/tap_catalogue.h"
#include "ui/choice_combo_box.h"
#include "ui/form1.h"

namespace w1 {

namespace {

template <class W>
W* widget(Form1& form, const char* name) {
    return qobject_cast<W*>(form.control(QString::fromUtf8(name)));
}

void click(Form1& form, const char* name) {
    widget<QPushButton>(form, name)->click();
}

// As a pick from the drop-down list does.
void choose(Form1& form, const char* name, int index) {
    emit widget<ChoiceComboBox>(form, name)->chosen(index);
}

void move(Form1& form, const char* name, int value) {
    widget<QScrollBar>(form, name)->setValue(value);
}

}  // namespace

void enterInWindow(Form1& form) {
    move(form, "zep", 15);
    move(form, "meg", 2);
    move(form, "meg", 1);
    choose(form, "kabel", kBrandCommscop);
    choose(form, "CommScope", 0);
    click(form, "VHF_L");
    move(form, "uroven", 129);
    for (int i = 0; i < 4; ++i)
        click(form, "MAX_0");
    for (int i = 0; i < 10; ++i)
        click(form, "UR_0");
    for (int i = 0; i < 10; ++i)
        click(form, "MIN_1");
    choose(form, "OTV", kTapBrandRtm);
    click(form, "АО_1");
    click(form, "T001");
    click(form, "Para");
    click(form, "TERDEL");
}

BoxAnswerer::BoxAnswerer() {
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
