// The About window: one object, opened and left with its buttons, destroyed by its
// close box; the main window keeps everything meanwhile.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "ui/produkt.h"
#include "ui_test_support.h"

using namespace uitest;

namespace {

// Counts windows on screen only; one that is hidden but still alive is left out.
int aboutWindowsShown() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<Produkt*>(w) && w->isVisible()) ++n;
    }
    return n;
}

// Everything the handlers can change, as the widgets show it.
QStringList snapshot(Form1& f) {
    QStringList s;
    // Relies on the control ids running without gaps from 0 to kCtlCount - 1, each with a widget
    // behind it.
    for (int i = 0; i < kCtlCount; ++i) {
        const Ctl c = static_cast<Ctl>(i);
        QWidget* w = f.toolkit().widget(c);
        // One string per control, so a failed comparison points to the control by its index.
        s << QStringLiteral("%1|%2|%3|%4")
                 .arg(shownText(f, c), backColour(f, c).name(), QString::number(w->isVisible()),
                      QString::number(f.toolkit().listIndex(c)));
    }
    return s;
}

}  // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Each test gets a new main window, so no About window or input is carried over from the test
    // before.
    void init() { form_ = shownForm(); }
    void cleanup() { form_.reset(); }

    void opensAsLaidOut();
    void secondClickKeepsOneWindow();
    void returnHidesItAndLeavesTheMainWindowAsItWas();
    void closeBoxDestroysItAndTheNextClickBuildsItAgain();
    void escAndEnterDoNothing();

  private:
    // Clicks the button in the main window and waits until the About window is on screen. The
    // result is null when the click fails, no window exists or it is not exposed in time, so
    // callers check it before use.
    Produkt* open() {
        if (!click(*form_, "Command4")) return nullptr;
        Produkt* p = form_->about();
        if (p && !QTest::qWaitForWindowExposed(p)) return nullptr;
        return p;
    }
    std::unique_ptr<Form1> form_;
};

void AboutWindowTest::opensAsLaidOut() {
    Produkt* p = open();
    QVERIFY(p);
    QCOMPARE(p->windowTitle(), QStringLiteral("Расчет сети"));
    QCOMPARE(p->size(), QSize(490, 199));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(p->minimumSize(), p->maximumSize());
    QVERIFY(!p->isModal());
    const Qt::WindowFlags flags = p->windowFlags();
    // Qt's window types share bits, so the whole type is masked out and compared; testing for the
    // Tool bits alone would not tell the types apart.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);  // no task-bar button
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Its icon is its own, not the main window's.
    QVERIFY(p->windowIcon().cacheKey() != form_->windowIcon().cacheKey());
    // The available area leaves out task bars and docks. The distance below adds both axes: 5
    // across and 3 down still passes, 5 and 4 does not.
    const QPoint centre = p->screen()->availableGeometry().center();
    // Centred, give or take the window frame.
    QVERIFY((p->frameGeometry().center() - centre).manhattanLength() <= 8);

    auto* label1 = p->findChild<QLabel*>("Label1");
    QVERIFY(label1 && label1->wordWrap());
    QCOMPARE(label1->geometry(), QRect(56, 8, 417, 105));
    for (const char* part :
         {"ГОСТ Р 52023-2003", "ГОСТ 11216-83", "от 1 до 15 этажей", "кабельного телевидения"}) {
        QVERIFY2(label1->text().contains(QString::fromUtf8(part)), part);
    }
    auto* label2 = p->findChild<QLabel*>("Label2");
    QVERIFY(label2 && label2->text().contains(QStringLiteral("E-mail")));
    QCOMPARE(label2->geometry(), QRect(56, 136, 305, 33));
    auto* line = p->findChild<QFrame*>("Line1");
    QVERIFY(line);
    QCOMPARE(line->geometry().left(), 8);
    QCOMPARE(line->geometry().right(), 480);
    QCOMPARE(line->geometry().top(), 128);
    auto* back = p->findChild<QPushButton*>("Command1");
    QVERIFY(back);
    QCOMPARE(back->text(), QStringLiteral("Возврат"));
    QCOMPARE(back->geometry(), QRect(384, 152, 81, 33));

    // The picture: blue ground, red and green squares at the top, one of each below.
    auto* image = p->findChild<QLabel*>("Image1");
    QVERIFY(image);
    QCOMPARE(image->geometry(), QRect(8, 8, 30, 29));
    const QImage pic = image->pixmap().toImage();
    QCOMPARE(pic.size(), QSize(30, 29));
    // Sorts a pixel into blue, red, green or dark with wide margins, so slightly different shades
    // still pass. Anything between gives '?', which matches none of the expected letters.
    auto hue = [&](int x, int y) {
        const QColor c = pic.pixelColor(x, y);
        if (c.blue() > 100 && c.red() < 60 && c.green() < 60) return 'b';
        if (c.red() > 150 && c.green() < 60) return 'r';
        if (c.green() > 150 && c.red() < 60) return 'g';
        if (c.red() < 40 && c.green() < 40 && c.blue() < 40) return 'k';
        return '?';
    };
    // The bottom left corner of the 30 by 29 picture, outside the squares.
    QCOMPARE(hue(0, 28), 'b');
    QCOMPARE(hue(4, 4), 'r');
    QCOMPARE(hue(15, 4), 'g');
    // A dark point between the red square probed at x = 4 and the green one at x = 15.
    QCOMPARE(hue(10, 5), 'k');
    QCOMPARE(hue(16, 18), 'k');
    QCOMPARE(hue(23, 12), 'r');
    QCOMPARE(hue(23, 22), 'g');
}

void AboutWindowTest::secondClickKeepsOneWindow() {
    Produkt* first = open();
    QVERIFY(first);
    Produkt* second = open();
    // The same pointer proves that the second click brought back the existing window instead of
    // building another.
    QCOMPARE(second, first);
    QCOMPARE(aboutWindowsShown(), 1);
    QVERIFY(form_->isVisible());
}

void AboutWindowTest::returnHidesItAndLeavesTheMainWindowAsItWas() {
    Form1& f = *form_;
    MessageWatcher boxes;
    // Moves several inputs off their start values, so a reset of the main window would show up in
    // the comparison.
    QVERIFY(clickArrow(f, "zep", 3));
    QVERIFY(click(f, "MAX_1"));
    // Announced before the choice, because making the choice is what brings the notice up.
    boxes.expect(kTapTypeNotice);
    QVERIFY(chooseEntry(f, "OTV", 1));
    QVERIFY(click(f, "Command11"));
    // A copy, so later changes to the model cannot alter what it is compared with.
    const NetworkParams params = f.model().params;
    const QStringList before = snapshot(f);

    Produkt* p = open();
    QVERIFY(p);
    QVERIFY(f.isVisible());
    QTest::mouseClick(p->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(!p->isVisible());
    QCOMPARE(f.about(), p);  // hidden, not destroyed
    QVERIFY(f.isVisible());
    QCOMPARE(snapshot(f), before);
    QVERIFY(f.model().params == params);

    // Shown again: the same window at the same place.
    const QPoint at = p->pos();
    QCOMPARE(open(), p);
    QCOMPARE(p->pos(), at);
    UITEST_VERIFY_MESSAGES(boxes);
}

void AboutWindowTest::closeBoxDestroysItAndTheNextClickBuildsItAgain() {
    Produkt* p = open();
    QVERIFY(p);
    // Marks this object. A new window may be given the same address, so comparing pointers could
    // not prove that it was rebuilt.
    p->setProperty("first", true);
    QVERIFY(p->close());
    // Retried, as the object may be deleted only once the event loop runs. From here on p may
    // dangle, so the test asks the form instead.
    QTRY_VERIFY(form_->about() == nullptr);
    QVERIFY(form_->isVisible());
    Produkt* again = open();
    QVERIFY(again);
    QVERIFY(!again->property("first").isValid());
    QCOMPARE(aboutWindowsShown(), 1);
}

void AboutWindowTest::escAndEnterDoNothing() {
    Produkt* p = open();
    QVERIFY(p);
    p->activateWindow();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        // Sent to the native window handle, so the key takes the usual route to whichever widget
        // has the focus.
        QTest::keyClick(p->windowHandle(), key);
    }
    // Leaves time for a delayed close or hide to happen before the checks.
    QTest::qWait(20);
    QVERIFY(p->isVisible());
    QCOMPARE(form_->about(), p);
}

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
