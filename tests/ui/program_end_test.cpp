// "Выход" and the close box end the program, and every window with it.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "ui/produkt.h"
#include "ui_test_support.h"

using namespace uitest;

class ProgramEndTest : public QObject {
    Q_OBJECT
  private slots:
    void endsThisWay_data();
    void endsThisWay();
};

void ProgramEndTest::endsThisWay_data() {
    QTest::addColumn<bool>("byExitButton");
    QTest::addColumn<bool>("withAboutOpen");
    QTest::newRow("Выход") << true << false;
    QTest::newRow("Выход, About open") << true << true;
    QTest::newRow("close box") << false << false;
    QTest::newRow("close box, About open") << false << true;
}

void ProgramEndTest::endsThisWay() {
    QFETCH(bool, byExitButton);
    QFETCH(bool, withAboutOpen);
    auto form = shownForm();
    MessageWatcher boxes;
    QVERIFY(clickArrow(*form, "zep", 2));  // something entered: still nothing is asked
    if (withAboutOpen) {
        QVERIFY(click(*form, "Command4"));
        QVERIFY(QTest::qWaitForWindowExposed(form->about()));
    }
    QPointer<Produkt> about = form->about();

    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    QTimer::singleShot(0, form.get(), [&] {
        if (byExitButton) {
            click(*form, "Command7");
        } else {
            form->windowHandle()->close();  // what the window system does for the close box
        }
    });
    // Should the program not end, this ends the event loop with a code of its own.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    const int code = QCoreApplication::exec();

    QCOMPARE(code, 0);
    QCOMPARE(quitting.count(), 1);
    QVERIFY(!form->isVisible());
    if (withAboutOpen) QVERIFY(!about || !about->isVisible());
    UITEST_VERIFY_MESSAGES(boxes);
}

QTEST_MAIN(ProgramEndTest)
#include "program_end_test.moc"
