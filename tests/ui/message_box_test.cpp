// Stopping messages come up as real modal boxes, and the window waits under them.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ui/qt_toolkit.h"
#include "ui_test_support.h"

using namespace uitest;

class MessageBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void firstRunShowsGuideThenFloorsMessage();
    void eachParameterEnteredBringsTheNextCheckMessage();
    void windowTakesNoInputUnderABox();
    void textBreaksLinesAtCrLf();
};

void MessageBoxTest::firstRunShowsGuideThenFloorsMessage() {
    auto form = shownForm();
    MessageWatcher boxes({asInBox(texts::kGuide), asInBox(texts::kNoFloors)});
    QVERIFY(click(*form, "ld"));
    UITEST_VERIFY_MESSAGES(boxes);
    // The refused run wrote nothing.
    QCOMPARE(shownText(*form, Ctl::USTA), QStringLiteral("--------"));
    QVERIFY(!form->toolkit().widget(etBox(1))->isVisible());

    // Once a parameter is entered, the guide no longer comes.
    QVERIFY(clickArrow(*form, "zep", 2));
    boxes.expect(asInBox(texts::kNoHeight));
    QVERIFY(click(*form, "ld"));
    UITEST_VERIFY_MESSAGES(boxes);
}

void MessageBoxTest::eachParameterEnteredBringsTheNextCheckMessage() {
    auto form = shownForm();
    MessageWatcher boxes;
    // What is entered, the notice it brings, and the message of the next run.
    struct Step {
        FormEvent entered;
        QString notice;
        std::string_view refusal;
    };
    const Step steps[] = {
        {{Ev::zep, 2}, {}, texts::kNoHeight},
        {{Ev::meg, 2}, {}, texts::kNoCableBrand},
        {{Ev::kabel, 2}, {}, texts::kNoCableType},  // "Commscop"
        {{Ev::CommScope, 0}, {}, texts::kNoAmplifier},
        {{Ev::uroven, 91}, {}, texts::kNoTapBrand},
        {{Ev::OTV, 0}, kTapTypeNotice, texts::kNoPrecision},  // "LANS"
        {{Ev::T1}, kRestartNotice, texts::kNoBand},
        // Every check passes; with no outlet count the tap table is empty.
        {{Ev::UHF}, kRestartNotice, texts::kTapBrandMissing},
    };
    for (const Step& s : steps) {
        if (!s.notice.isEmpty()) boxes.expect(s.notice);
        QVERIFY(sendToWindow(*form, s.entered));
        boxes.expect(asInBox(s.refusal));
        QVERIFY(click(*form, "ld"));
        UITEST_VERIFY_MESSAGES(boxes);
    }
    boxes.expect(asInBox(texts::kRoundNotice));
    QVERIFY(click(*form, "OKRUG"));
    UITEST_VERIFY_MESSAGES(boxes);
}

void MessageBoxTest::windowTakesNoInputUnderABox() {
    auto form = shownForm();
    MessageWatcher boxes({kTapTypeNotice});
    int clicksTried = 0;
    boxes.whileShown([&](QMessageBox* box) {
        QCOMPARE(box->parentWidget(), form.get());
        // The user's clicks on the window under the box, sent as the window system
        // sends them, reach no button.
        for (const char* name : {"MAX_1", "Command10"}) {
            QWidget* b = form->control(name);
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                              b->mapTo(form.get(), b->rect().center()));
        }
        ++clicksTried;
    });
    QVERIFY(chooseEntry(*form, "OTV", 1));  // "RTM"
    UITEST_VERIFY_MESSAGES(boxes);
    QCOMPARE(clicksTried, 1);
    QCOMPARE(shownText(*form, Ctl::NOM_1), QStringLiteral("6"));
    QCOMPARE(form->model().params.kanaly, 6);
    QCOMPARE(form->model().taps, TapTable{});
    // The brand is set once the box is closed.
    QCOMPARE(form->model().params.markaOtv, 1);
    // With no box up, the same click gets through.
    QWidget* up = form->control("MAX_1");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      up->mapTo(form.get(), up->rect().center()));
    QCOMPARE(shownText(*form, Ctl::NOM_1), QStringLiteral("7"));
}

void MessageBoxTest::textBreaksLinesAtCrLf() {
    QCOMPARE(toWidgetText("a\r\nb\r\n"), QStringLiteral("a\nb\n"));
    QCOMPARE(toWidgetText("a\rb"), QStringLiteral("a\nb"));
    QCOMPARE(toWidgetText("\tx  "), QStringLiteral("\tx  "));
    QCOMPARE(toWidgetText("Т.Д."), QStringLiteral("Т.Д."));
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
