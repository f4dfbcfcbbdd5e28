#pragma once

#include <QPlainTextEdit>

class QMimeData;

// The report box: a plain text box the user may also type into. Everything that
// inserts into it, a paste from the clipboard or the X selection and a drop, goes
// through here and comes in as plain text; a source that is missing or holds no text
// inserts nothing. Qt 6.4's own insertion reads the first of the source's formats
// without looking whether there is one, and an empty clipboard has none.
class ReportBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit ReportBox(const QString& text, QWidget* parent = nullptr);

  protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
