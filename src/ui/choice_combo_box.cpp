#include "ui/choice_combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

ChoiceComboBox::ChoiceComboBox(QWidget* parent) : QComboBox(parent) {
    auto* edit = new QLineEdit(this);
    // Slots run in the order they were connected: these two run before the combo
    // box's own handling of the field's signals, the two below after it, so that an
    // activation raised from within that handling is known to come from typing.
    auto mark = [this] { fromTyping_ = true; };
    auto unmark = [this] { fromTyping_ = false; };
    connect(edit, &QLineEdit::returnPressed, this, mark);
    connect(edit, &QLineEdit::editingFinished, this, mark);
    setEditable(true);
    setLineEdit(edit);
    connect(edit, &QLineEdit::returnPressed, this, unmark);
    connect(edit, &QLineEdit::editingFinished, this, unmark);

    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!fromTyping_) emit chosen(index);
    });
}

void ChoiceComboBox::setLocked(bool locked) {
    locked_ = locked;
    lineEdit()->setReadOnly(locked);
}

void ChoiceComboBox::showPopup() {
    if (!locked_) QComboBox::showPopup();
}

void ChoiceComboBox::keyPressEvent(QKeyEvent* e) {
    if (locked_) {
        // Tab and the like still move the focus; nothing reaches the list or the text.
        e->ignore();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void ChoiceComboBox::wheelEvent(QWheelEvent* e) {
    // Turning the wheel over the box is no choice from the list.
    e->ignore();
}
