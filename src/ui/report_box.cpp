/*
 * Lets plain text in and nothing else: the insertion repeats the test itself, so a read-only box
 * stays unchanged even when called directly.
 */
#include "ui/report_box.h"

#include <QMimeData>

ReportBox::ReportBox(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) {}

bool ReportBox::canInsertFromMimeData(const QMimeData* source) const {
    return source && !isReadOnly() && source->hasText() && !source->text().isEmpty();
}

void ReportBox::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) return;
    insertPlainText(source->text());
    ensureCursorVisible();
}
