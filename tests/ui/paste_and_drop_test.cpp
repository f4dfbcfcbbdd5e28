// What a paste and a drop put into the editable boxes of the main window: the report
// box and the combo boxes' text fields. Nothing on the clipboard, or nothing that is
// text, inserts nothing and breaks nothing; text goes in as plain text, and the box
// stays editable. The X selection (middle click) is tried on the real program under
// Xvfb, in paste_test.sh: the offscreen platform has none.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "ui_test_support.h"

using namespace uitest;

using Formats = QList<QPair<QString, QByteArray>>;
Q_DECLARE_METATYPE(Formats)

namespace {

QMimeData* mimeData(const Formats& formats) {
    auto* data = new QMimeData;
    for (const auto& [format, bytes] : formats)
        data->setData(format, bytes);
    return data;
}

const QString kTyped = QStringLiteral("Отчёт");

}  // namespace

class PasteAndDropTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void emptyClipboardPastesNothing_data();
    void emptyClipboardPastesNothing();
    void reportTakesOnlyText_data();
    void reportTakesOnlyText();

  private:
    std::unique_ptr<Form1> form_;
};

void PasteAndDropTest::init() {
    QGuiApplication::clipboard()->clear();
    form_ = shownForm();
}

void PasteAndDropTest::cleanup() {
    form_.reset();
    QGuiApplication::clipboard()->clear();
}

void PasteAndDropTest::emptyClipboardPastesNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QKeyCombination>("key");
    for (const char* box : {"Textout", "kabel", "OTV"}) {
        QTest::addRow("%s, Ctrl+V", box) << box << QKeyCombination(Qt::ControlModifier, Qt::Key_V);
        QTest::addRow("%s, Shift+Insert", box)
            << box << QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert);
    }
}

void PasteAndDropTest::emptyClipboardPastesNothing() {
    QFETCH(QString, box);
    QFETCH(QKeyCombination, key);
    QWidget* w = form_->control(box);
    auto* combo = qobject_cast<QComboBox*>(w);
    QWidget* field = combo ? static_cast<QWidget*>(combo->lineEdit()) : w;
    w->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return field->hasFocus(); }));
    typeText(field, kTyped);
    auto shown = [&] { return combo ? combo->currentText() : shownText(*form_, Ctl::Textout); };
    const QString before = shown();

    // Nothing copied: a clipboard without data, and one whose data has no format at
    // all, as an X clipboard or selection without an owner gives.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(field, key.key(), key.keyboardModifiers());
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    QTest::keyClick(field, key.key(), key.keyboardModifiers());

    QCOMPARE(shown(), before);
    // Still editable: a key typed after the paste goes in.
    QTest::keyClicks(field, "1");
    QCOMPARE(shown(), before + QStringLiteral("1"));
}

void PasteAndDropTest::reportTakesOnlyText_data() {
    QTest::addColumn<Formats>("formats");
    QTest::addColumn<QString>("inserted");
    const QByteArray text = QStringLiteral("Этаж 5\t 68 Дбмкв").toUtf8();
    QTest::newRow("no formats") << Formats{} << QString();
    QTest::newRow("empty text") << Formats{{"text/plain", ""}} << QString();
    QTest::newRow("html only") << Formats{{"text/html", "<b>bold</b>"}} << QString();
    QTest::newRow("image only") << Formats{{"image/png", "\x89PNG"}} << QString();
    // A link, a dragged file say, comes in as its text, as Qt gives it.
    QTest::newRow("link") << Formats{{"text/uri-list", "file:///tmp/x\r\n"}}
                          << QStringLiteral("file:///tmp/x");
    QTest::newRow("text") << Formats{{"text/plain", text}} << QString::fromUtf8(text);
    // Read as Markdown, the first would lose its stars; the report takes the plain text.
    QTest::newRow("markdown first")
        << Formats{{"text/markdown", "**bold**"}, {"text/plain", "**bold**"}}
        << QStringLiteral("**bold**");
    QTest::newRow("html and text")
        << Formats{{"text/html", "<h1>big</h1>"}, {"text/plain", "<h1>big</h1>"}}
        << QStringLiteral("<h1>big</h1>");
    QTest::newRow("line ends") << Formats{{"text/plain", "a\r\nb\rc\nd"}}
                               << QStringLiteral("a\nb\nc\nd");
}

void PasteAndDropTest::reportTakesOnlyText() {
    QFETCH(Formats, formats);
    QFETCH(QString, inserted);
    auto* report = find<QPlainTextEdit>(*form_, "Textout");
    report->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return report->hasFocus(); }));
    typeText(report, kTyped);

    // Pasted from the clipboard with Ctrl+V, at the cursor.
    QGuiApplication::clipboard()->setMimeData(mimeData(formats));
    QTest::keyClick(report, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(report->toPlainText(), kTyped + inserted);

    // Dropped at the end of the text.
    report->setPlainText(kTyped);
    std::unique_ptr<QMimeData> dropped(mimeData(formats));
    const QPoint end = report->viewport()->rect().bottomRight() - QPoint(2, 2);
    QDragEnterEvent enter(end, Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(report->viewport(), &enter);
    QDropEvent drop(end, Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(report->viewport(), &drop);
    QCOMPARE(report->toPlainText(), kTyped + inserted);
    QCOMPARE(drop.isAccepted(), !inserted.isEmpty());

    // What came in stays editable.
    report->moveCursor(QTextCursor::End);
    QTest::keyClick(report, Qt::Key_Backspace);
    QTest::keyClicks(report, "!");
    QString expected = kTyped + inserted;
    expected.chop(1);
    QCOMPARE(report->toPlainText(), expected + QStringLiteral("!"));
}

QTEST_MAIN(PasteAndDropTest)
#include "paste_and_drop_test.moc"
