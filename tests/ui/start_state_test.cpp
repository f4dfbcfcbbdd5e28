// The main window as it opens: its frame, every handled control in its start state,
// the words of every control, the layout's stacking, and captions that fit.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "model/colors.h"
#include "model/start_state.h"
#include "ui/choice_combo_box.h"
#include "ui/layout_table.h"
#include "ui/produkt.h"
#include "ui/system_colors.h"
#include "ui_test_support.h"

using namespace uitest;

namespace {

// The words of the main window by control name: its caption or start text, and its
// tooltip, empty where it has none. The arrow buttons and the shift-mode button draw
// their own symbols, so only their tooltips are here (kSymbol).
struct Words {
    // Object name that Form1::control looks up. It is decoded as UTF-8 first, so names written in
    // Cyrillic letters are found too.
    const char* name;
    // A null pointer (kSymbol) skips the comparison. An empty string does not: it demands that the
    // control shows no words.
    const char* text;
    // Compared in every row, symbol buttons included, so "" demands that the control has no
    // tooltip.
    const char* tip;
};
// Recognised by comparing the pointer itself, so it stays distinct from "" and is never decoded as
// a text.
constexpr const char* kSymbol = nullptr;

// Compared character for character: the space that ends Command15's caption and the doubled spaces
// in the tooltips of USTA and PROZ are part of what is expected. A changed caption in the window
// needs the same change here.
const Words kWords[] = {
    {"Frame5", "Объект", "Объект сети"},
    {"Label3", "Этажей", ""},
    {"zeptxt", "Каблированных этажей-?", "Колличество этажей"},
    {"zep", "", ""},
    {"Label5", "Межэтажная высота", ""},
    {"megtxt", "Межэтажная высота-?", "Межэтажная высота в метрах"},
    {"meg", "", ""},

    {"Frame7", "Кабель", "Кабель сети"},
    {"kabel", "Кабель", "Марка кабеля"},
    {"CommScope", "Тип", "Тип кабеля"},
    {"Cavel", "Тип", "Тип кабеля"},
    {"Belden", "Тип", "Тип кабеля"},
    {"Medialink", "Тип", "Тип кабеля"},

    {"Frame6", "Усилитель", "Усилитель сети"},
    {"Label2", "Выходной уровень Дб/мкв", ""},
    {"urovtxt", "Выходной уровень Дб/мкв", "Паспортный уровень усилителя"},
    {"uroven", "", ""},

    {"Frame1", "Ответвители", "Ответвители сети"},
    {"OTV", "Марка ответвителя", "Марка ответвителя"},
    {"Label4", "абонентские отводы", ""},
    {"АО_1", "О-1", "Ответвитель на 1 отвод"},
    {"Command10", "О-2", "Ответвитель на 2 отвода"},
    {"Command11", "О-3", "Ответвитель на 3 отвода"},
    {"Command12", "О-4", "Ответвитель на 4 отвода"},
    {"IND_1", "", ""},
    {"IND_2", "", ""},
    {"IND_3", "", ""},
    {"IND_4", "", ""},

    {"Frame11", "Рассчитать", "Рассчитать сеть"},
    {"T1", "=1", "Точность расчета 1"},
    {"T001", "=0,01", "Точность расчета 0,01"},
    {"OKRUG", "Округлить", "Округлить показания расчета"},
    {"ini_1", "", "Индикатор включенного состояния"},
    {"ini_001", "", "Индикатор включенного состояния"},
    {"OKRINI", "", "Индикатор включенного состояния"},

    {"Frame10", "Условия", "Условия сети"},
    {"VHF_L", "VHF", "Метровый диапазон"},
    {"UHF", "UHF", "Дециметровый диапазон"},
    {"TERDEL", "ТД", "Термирующий делитель"},
    {"Para", kSymbol, "вкл/выкл. режима сдвига"},
    {"KN_L", "", ""},
    {"KN_U", "", ""},
    {"TERIND", "", ""},
    {"Parain", "", ""},

    {"Frame2", "Каналов", "Каналов число"},
    {"MAX_1", kSymbol, "Увеличить канал"},
    {"NOM_1", "6", "Колличество траслируемых через сеть каналов"},
    {"MAX_0", kSymbol, "Уменьшить канал"},
    {"Frame4", "Уровень", "Уровень на абонентских отводах"},
    {"UR_1", kSymbol, "Увеличить уровень"},
    {"URTXT", "70", "Установленный интервал"},
    {"UR_0", kSymbol, "Уменьшить уровень"},
    {"Frame3", "Разброс", "Отклонение от заданного"},
    {"MIN_1", kSymbol, ""},
    {"MIN", "10", "Разброс параметра"},
    {"MIN_0", kSymbol, "Уменьшить разброс"},

    {"Frame8", "Сеть", "Показания расчета сети по этажам"},
    {"USTA", "--------", "Рукомендуемый  выходной уровень усилителя"},
    {"PROZ", "", "Процесс  расчета сети"},

    {"ld", "Расчет сети Вывод данных", "Расчет сети"},
    {"Textout", "", "Окно информационное"},
    {"Command3", "Очистка", "Програмный сброс расчета"},
    {"Command4", "О программе", "Программный продукт"},
    {"Command7", "Выход", "выход из программы"},

    {"Command2", "Спутниковая антенна", ""},
    {"Command9", "Видеодомофон", ""},
    {"Command15", "Комплексный расчет сети ", ""},
    {"Command6", "Справка", "Помощь по расчету сети"},
    {"Command5", "Печать", "Печать результатов расчета сети"},
    {"Command1", "1-15 этажей", ""},
    {"Frame13", "Распределитель дома", ""},
    {"Label1", "Label1", ""},
};

// The entries of each list, in order.
struct List {
    // Object name of the combo box that holds the entries.
    const char* name;
    // Compared as a whole list, so a missing, extra or moved entry fails just as a misspelt one
    // does.
    QStringList entries;
};

// The trailing space in "Cavel " counts; everyHandledControlStartsAsLaidOut expects the same
// spelling at index 1.
const List kLists[] = {
    {"kabel", {"Belden", "Cavel ", "Commscop", "MediaLinr"}},
    {"CommScope", {"F5967BV", "F5995BV", "F59TSV", "F59SSV", "F660BV", "F690BV", "F6TSV", "F6SSV"}},
    {"Cavel",
     {"SAT 50M, MN", "SAT 501", "SAT 602", "SAT 703B, N", "SAT 752F", "SAT 703-2G", "SAT 501ZH",
      "SAT 703ZH", "SAT 501 AWG", "SAT 602 DF2"}},
    {"Belden", {"нет"}},
    {"Medialink", {"M5967BV", "M5995BV", "M660BV", "M690BV", "M6TSV", "M6SSV"}},
    {"OTV", {"LANS", "RTM", "TRANSMEDIA", "ELPA", "TELESTE", "МАКРОТЕЛ", "FLOMATIK", "JEBSEE'"}},
};

// What a control shows as its words: a panel's caption, a label's or a button's
// text, a box's or a list's text.
QString wordsOf(const QWidget* w) {
    // None of these six Qt classes derives from another, so at most one cast succeeds and their
    // order does not matter.
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    // The shown text need not be an entry: "kabel" must read "Кабель" at the start although no
    // entry of its list is chosen.
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* r = qobject_cast<const QPlainTextEdit*>(w)) return r->toPlainText();
    // Widgets of other kinds give an empty string. The scroll bars and the progress bar PROZ end
    // here, which is why their rows in kWords carry "" as text.
    return {};
}

// The texts of the children of that kind, from the top-left one, row by row.
template <class W>
QStringList textsInReadingOrder(QWidget* parent) {
    // Direct children only, so that widgets inside a nested panel do not mix with the panel's own.
    QList<W*> children = parent->findChildren<W*>(Qt::FindDirectChildrenOnly);
    // findChildren follows the object tree, not the screen, hence the sort. The pair compares y
    // first: a child at x 50, y 10 comes before one at x 5, y 12, so a difference of a single
    // pixel in y already starts a new row.
    std::sort(children.begin(), children.end(),
              [](W* a, W* b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
    QStringList texts;
    for (W* w : children)
        texts << w->text();
    return texts;
}

}  // namespace

// Checks the freshly opened window against the tables above and the model's start states. Qt Test
// calls init and cleanup around each test function and each data row, so every check gets a window
// of its own, and one that clicks or moves a scroll bar leaves nothing behind for the next.
class StartStateTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { form_ = shownForm(); }
    // Runs after a failed test as well, so the old window is gone before init shows another.
    void cleanup() { form_.reset(); }

    void windowFrame();
    void everyHandledControlStartsAsLaidOut();
    void everyCaptionStartTextAndTooltip();
    void resultsPanelIsEmpty();
    void scrollBarsAndTimer();
    void coloursThatMustStayApart();
    void coloursStayApartUnderOtherSchemes_data();
    void coloursStayApartUnderOtherSchemes();
    void perFloorRowsAndLampsSitWhereLaidOut();
    void stackingHidesWhatLiesBehind();
    void captionsFitAndCarryNoAccessKeys();
    void symbolButtonsAndFonts();
    void reportBoxAndCursors();

  private:
    // Sole owner of the window under test; the test functions borrow it as a reference and must
    // not keep pointers to its widgets past their end.
    std::unique_ptr<Form1> form_;
};

// Equal minimum, maximum and current size mean that the user cannot resize the window. The same
// 910 by 460 is the ratio screenshot_check demands of a picture, so a new size has to be changed
// in both places.
void StartStateTest::windowFrame() {
    Form1& f = *form_;
    QCOMPARE(f.windowTitle(), QStringLiteral("Кабельная сеть"));
    QCOMPARE(f.size(), QSize(910, 460));
    QCOMPARE(f.minimumSize(), QSize(910, 460));
    QCOMPARE(f.maximumSize(), QSize(910, 460));
    const Qt::WindowFlags flags = f.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    // With a fixed size there is nothing to maximize, and minimizing is not offered either; the
    // close button and the system menu stay.
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!f.windowIcon().isNull());
    // QIcon may hand back a smaller pixmap than asked for but does not enlarge one, so an exact 32
    // by 32 shows that the icon really has a picture of that size.
    QCOMPARE(f.windowIcon().pixmap(32).size(), QSize(32, 32));
    QCOMPARE(f.palette().color(QPalette::Window), toQColor(colors::kActiveBorder));
    // No About window exists yet; about() gives one after a click on Command4, as
    // everyCaptionStartTextAndTooltip checks.
    QVERIFY(f.about() == nullptr);
}

// Walks the Ctl values by number, which needs them to run from 0 to kCtlCount - 1 without gaps. A
// control added to the enumeration is therefore checked without a change here, provided it has a
// name, a widget and a start state.
void StartStateTest::everyHandledControlStartsAsLaidOut() {
    Form1& f = *form_;
    for (int i = 0; i < kCtlCount; ++i) {
        const Ctl c = static_cast<Ctl>(i);
        // The length is passed along with the data, so the name need not end in a zero byte.
        const QString name = QString::fromUtf8(ctlName(c).data(), ctlName(c).size());
        QWidget* w = f.toolkit().widget(c);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->objectName(), name);
        // The lookup by Ctl and the lookup by object name must lead to the same widget, since the
        // tests use both ways.
        QCOMPARE(f.control(name), w);
        const StartState& s = startState(c);
        // isVisibleTo asks whether the control would show whenever the form does, so the result
        // does not hang on the state of the window itself.
        QVERIFY2(w->isVisibleTo(&f) == s.visible, qPrintable(name));
        // Text and colours are compared for the kinds that shownText can read. For any other
        // control the start state is checked for visibility alone.
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || c == Ctl::Textout) {
            QCOMPARE(shownText(f, c), QString::fromUtf8(s.text.data(), s.text.size()));
            // Compares the palette roles Base and Text, not painted pixels.
            QVERIFY2(backColour(f, c) == toQColor(s.backColor), qPrintable(name));
            QVERIFY2(textColour(f, c) == toQColor(s.textColor), qPrintable(name));
        }
    }
    // The lists, and no entry chosen in any of them.
    QCOMPARE(find<QComboBox>(f, "kabel")->count(), 4);
    QCOMPARE(find<QComboBox>(f, "kabel")->itemText(1), QStringLiteral("Cavel "));
    QCOMPARE(find<QComboBox>(f, "CommScope")->count(), 8);
    QCOMPARE(find<QComboBox>(f, "Cavel")->count(), 10);
    QCOMPARE(find<QComboBox>(f, "OTV")->itemText(5), QStringLiteral("МАКРОТЕЛ"));
    // An index of -1 means that no entry is chosen, even though a box may already show a start
    // text.
    for (Ctl c : {Ctl::kabel, Ctl::CommScope, Ctl::OTV})
        QCOMPARE(f.toolkit().listIndex(c), -1);
    // Both lists start hidden, so this difference cannot be seen in the window and is asked of the
    // combo boxes directly.
    QVERIFY(find<ChoiceComboBox>(f, "Cavel")->isLocked());
    QVERIFY(!find<ChoiceComboBox>(f, "CommScope")->isLocked());
}

// Goes through kWords and kLists, then through the controls whose words follow a rule or that have
// no name to look up: the fifteen floor rows, the children of Frame13 and the About window.
void StartStateTest::everyCaptionStartTextAndTooltip() {
    Form1& f = *form_;
    for (const Words& w : kWords) {
        const QString name = QString::fromUtf8(w.name);
        QWidget* c = f.control(name);
        QVERIFY2(c, w.name);
        // A comparison of pointers, not of contents: "" still reaches QCOMPARE, and only kSymbol
        // skips it.
        if (w.text != kSymbol) QCOMPARE(wordsOf(c), QString::fromUtf8(w.text));
        QCOMPARE(c->toolTip(), QString::fromUtf8(w.tip));
    }
    for (int n = 1; n <= 15; ++n) {
        for (Ctl box : {etBox(n), otvodBox(n)}) {
            QCOMPARE(wordsOf(f.toolkit().widget(box)), QString());
        }
        QCOMPARE(f.toolkit().widget(etBox(n))->toolTip(), QString());
        // The tooltip carries the floor number: the box of floor 3 must say "3-этаж". The tap box
        // beside it has no tooltip.
        QCOMPARE(f.toolkit().widget(otvodBox(n))->toolTip(), QStringLiteral("%1-этаж").arg(n));
    }
    for (const List& l : kLists) {
        auto* combo = find<QComboBox>(f, QString::fromUtf8(l.name));
        QVERIFY2(combo, l.name);
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        // Entries are gathered first and compared in one step, which checks their count and order
        // too.
        QCOMPARE(entries, l.entries);
    }
    // The house distributor's controls, which nothing names.
    QWidget* distributor = f.control("Frame13");
    // The order is that of the positions on the panel, so "3" before "2" is what the layout gives
    // and not a slip in the list.
    QCOMPARE(textsInReadingOrder<QPushButton>(distributor),
             (QStringList{"1", "3", "2", "4", "5", "6", "7", "8", "16-32 этажей"}));
    QCOMPARE(textsInReadingOrder<QRadioButton>(distributor),
             (QStringList{"Экран", "Файл", "Массив"}));

    // The About window: its caption and its button.
    QVERIFY(click(f, "Command4"));
    Produkt* about = f.about();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("Расчет сети"));
    // Searched from the About window and not through f.control, because the main window has a
    // Command1 of its own, the button "1-15 этажей".
    auto* back = about->findChild<QPushButton*>("Command1");
    QVERIFY(back);
    QCOMPARE(back->text(), QStringLiteral("Возврат"));
}

// Before any calculation the recommended level shows dashes, the bar stands at 0, and no floor row
// or cable type list is visible.
void StartStateTest::resultsPanelIsEmpty() {
    Form1& f = *form_;
    QCOMPARE(shownText(f, Ctl::USTA), QStringLiteral("--------"));
    QCOMPARE(textColour(f, Ctl::USTA), toQColor(colors::kUstaOrange));
    auto* bar = find<QProgressBar>(f, "PROZ");
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 15);
    for (int n = 1; n <= 15; ++n) {
        // The form is already on the screen here, so isVisible is a true test of the row itself: a
        // shown row would report true.
        QVERIFY(!f.toolkit().widget(etBox(n))->isVisible());
        QVERIFY(!f.toolkit().widget(otvodBox(n))->isVisible());
    }
    for (Ctl c : {Ctl::CommScope, Ctl::Cavel, Ctl::Belden, Ctl::Medialink}) {
        QVERIFY(!f.toolkit().widget(c)->isVisible());
    }
    QCOMPARE(shownText(f, Ctl::Textout), QString());
    // Holds although the box is hidden: the colour must be set before the row first appears.
    QCOMPARE(textColour(f, Ctl::et_1), toQColor(colors::kTitleText));
    // Floor 7's tap value stays readable on the results colour.
    QCOMPARE(textColour(f, etBox(7)), toQColor(colors::kTitleText));
}

// Ranges, steps and start values of the three bars, and the running timer. sendToWindow builds on
// these steps, so a change here also changes how the other tests move the bars.
void StartStateTest::scrollBarsAndTimer() {
    Form1& f = *form_;
    struct Bar {
        const char* name;
        int min, max;
    };
    for (const Bar& b : {Bar{"zep", 1, 15}, Bar{"meg", 1, 20}, Bar{"uroven", 90, 129}}) {
        auto* s = find<QScrollBar>(f, b.name);
        QVERIFY(s);
        QCOMPARE(s->minimum(), b.min);
        QCOMPARE(s->maximum(), b.max);
        // Each bar starts at its lower end: zep at 1, meg at 1 and uroven at 90.
        QCOMPARE(s->value(), b.min);
        QCOMPARE(s->singleStep(), 1);
        // A page step of 1 makes a click in the track worth exactly one arrow click. sendToWindow
        // relies on this when it ends a move to the right with a track click.
        QCOMPARE(s->pageStep(), 1);
        // Without tracking, dragging the thumb does not send valueChanged on the way; it comes
        // once, when the thumb is released.
        QVERIFY(!s->hasTracking());
    }
    // The timer must already run when the window opens, without any input.
    QVERIFY(f.timer()->isActive());
    QCOMPARE(f.timer()->interval(), 700);
    QCOMPARE(f.timer()->objectName(), QStringLiteral("Timer1"));
}

// Distance is the sum of the differences in red, green and blue, and 60 is the least that counts
// as apart. The box colour (128, 128, 255) and the orange (255, 128, 0) differ by 127 + 0 + 255 =
// 382.
void StartStateTest::coloursThatMustStayApart() {
    auto apart = [](Color a, Color b) {
        const QColor x = toQColor(a), y = toQColor(b);
        return std::abs(x.red() - y.red()) + std::abs(x.green() - y.green()) +
                   std::abs(x.blue() - y.blue()) >=
               60;
    };
    // The two lamp colours are what tells on from off, so they may not come close to each other.
    QVERIFY(apart(colors::kLampOn, colors::kLampOff));
    QVERIFY(apart(colors::kResults, colors::kLowLevel));
    QVERIFY(apart(colors::kResults, colors::kBox));
    QVERIFY(apart(colors::kLowLevel, colors::kBox));
    QVERIFY(apart(colors::kUstaOrange, colors::kDesktop));
    // The blink's hidden phase draws the text in the box's own back colour.
    QCOMPARE(toQColor(colors::kDesktop), backColour(*form_, Ctl::USTA));
    // The same value that screenshot_check looks for in the echo box and the stepper value box.
    QCOMPARE(toQColor(colors::kBox), QColor(128, 128, 255));
    QCOMPARE(toQColor(colors::kUstaOrange), QColor(255, 128, 0));
}

// The extreme schemes that the derived colours must survive. A results colour taken straight from
// the tooltip colour would fail in both rows: (30, 30, 30) is too dark for black text, and (128,
// 128, 250) is only 5 away from the box colour.
void StartStateTest::coloursStayApartUnderOtherSchemes_data() {
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("tooltip");
    QTest::newRow("dark") << QColor(40, 40, 40) << QColor(30, 30, 30);
    QTest::newRow("green window, blue tooltips") << QColor(140, 225, 140) << QColor(128, 128, 250);
}

// Swaps the application's palette, reads the colours under it and compares them after the old
// palette is back.
void StartStateTest::coloursStayApartUnderOtherSchemes() {
    QFETCH(QColor, window);
    QFETCH(QColor, tooltip);
    // Kept so that the change can be undone; the palette belongs to the application and would
    // outlive this test's window.
    const QPalette saved = QApplication::palette();
    QPalette p = saved;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::ToolTipBase, tooltip);
    QApplication::setPalette(p);
    // These conversions must stand between the two setPalette calls, because the colours that
    // follow the scheme are worked out when toQColor is called.
    const QColor on = toQColor(colors::kLampOn), off = toQColor(colors::kLampOff);
    const QColor results = toQColor(colors::kResults), box = toQColor(colors::kBox);
    // Restored before the first QVERIFY: a failing check returns from the function at once and
    // would otherwise leave the foreign palette to the tests that follow.
    QApplication::setPalette(saved);

    auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    QVERIFY(distance(on, off) >= 60);
    QVERIFY(distance(results, box) >= 60);
    QVERIFY(distance(results, on) >= 60);
    // The results are written in black: their ground stays light.
    QVERIFY(results.lightness() >= 160);
}

// Positions are relative to the parent, so the progress bar's (8, 56) inside Frame8 at (240, 24)
// is (248, 80) in the window.
void StartStateTest::perFloorRowsAndLampsSitWhereLaidOut() {
    Form1& f = *form_;
    for (int n = 1; n <= 15; ++n) {
        // Floors count upwards from the bottom: floor 15 lies at y = 64 and floor 1 at 64 + 24 *
        // 14 = 400. A step of 24 with boxes 19 high leaves gaps of 5 pixels.
        const int y = 64 + 24 * (15 - n);
        QCOMPARE(f.toolkit().widget(etBox(n))->geometry(), QRect(8, y, 41, 19));
        QCOMPARE(f.toolkit().widget(otvodBox(n))->geometry(), QRect(64, y, 89, 19));
    }
    // In the order of the lamps: entry k - 1 is the button that tapLamp(k) belongs to.
    const char* buttons[] = {"АО_1", "Command10", "Command11", "Command12"};
    for (int k = 1; k <= 4; ++k) {
        QWidget* b = f.control(QString::fromUtf8(buttons[k - 1]));
        QVERIFY(b);
        // The lamp is the button's rectangle grown by 4 pixels on each side, so it shows as a rim
        // around the button that covers it. A button of 20 by 20 would need a lamp of 28 by 28.
        QCOMPARE(f.toolkit().widget(tapLamp(k))->geometry(), b->geometry().adjusted(-4, -4, 4, 4));
    }
    QCOMPARE(f.control("Frame8")->geometry(), QRect(240, 24, 161, 425));
    QCOMPARE(f.control("PROZ")->geometry(), QRect(8, 56, 145, 361));
    QCOMPARE(f.control("ld")->geometry(), QRect(528, 288, 113, 57));
    QCOMPARE(f.control("Command7")->geometry(), QRect(800, 416, 85, 25));
    QCOMPARE(f.control("Textout")->geometry(), QRect(656, 248, 233, 141));
}

// Uses childAt, which returns the topmost visible child at a point, so each check fails if the
// stacking order changes even when the positions stay the same.
void StartStateTest::stackingHidesWhatLiesBehind() {
    Form1& f = *form_;
    // Label1's caption lies behind the panel "Каналов".
    QWidget* label1 = f.control("Label1");
    // A point just inside the label's corner. The answer may be the panel or something on it,
    // hence the second half of the check below.
    QWidget* atCaption = f.childAt(label1->geometry().topLeft() + QPoint(4, 4));
    QVERIFY(atCaption &&
            (atCaption == f.control("Frame2") || f.control("Frame2")->isAncestorOf(atCaption)));
    // Each tap button lies over its lamp.
    QWidget* frame1 = f.control("Frame1");
    // The centre belongs to the button, while the point tested next falls on the rim that the lamp
    // leaves visible.
    QCOMPARE(frame1->childAt(f.control("Command11")->geometry().center()), f.control("Command11"));
    QCOMPARE(frame1->childAt(QPoint(110, 70)), f.toolkit().widget(Ctl::IND_3));
    // "1-15 этажей" lies over the panel "Распределитель дома".
    QCOMPARE(f.childAt(QPoint(700, 180)), f.control("Command1"));
    // Shown rows lie over the progress bar, which shows between them.
    QVERIFY(clickArrow(f, "zep", 14));
    QWidget* frame8 = f.control("Frame8");
    // The tap box of floor 15 covers x 8 to 48 and y 64 to 82. At x = 20 it hides the bar; x = 56
    // falls between it and the next box, which starts at 64, so the bar shows there.
    QCOMPARE(frame8->childAt(QPoint(20, 70)), f.toolkit().widget(etBox(15)));
    QCOMPARE(frame8->childAt(QPoint(56, 70)), f.control("PROZ"));
}

// Measures each caption with the control's own font against the room the control leaves for it.
// The result depends on the fonts installed, which is the point: a wider substitute font would cut
// words off.
void StartStateTest::captionsFitAndCarryNoAccessKeys() {
    Form1& f = *form_;
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
        // findChildren also returns buttons of child windows; those are not part of this layout.
        if (!b->parentWidget() || b->window() != &f) continue;
        // Qt takes a single ampersand in a button's text as the mark of an access key and does not
        // draw it.
        QVERIFY2(!b->text().contains(QLatin1Char('&')), qPrintable(b->objectName()));
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            // A default or auto-default button in a dialog can be triggered with Enter, so both
            // are switched off.
            QVERIFY(!p->isDefault());
            QVERIFY(!p->autoDefault());
        }
        const QFontMetrics fm(b->font());
        if (b->objectName() == QStringLiteral("ld")) {
            // Two lines, each within the button.
            const QRect need =
                fm.boundingRect(QRect(0, 0, b->width() - 8, 1000), Qt::TextWordWrap, b->text());
            // Taller than one line and lower than three line spacings together mean exactly two
            // lines; the height of 1000 in the call leaves the width as the only limit on
            // wrapping.
            QVERIFY(need.height() > fm.height());
            QVERIFY(need.height() < 3 * fm.lineSpacing());
            QVERIFY(need.height() < b->height());
            // The wrapped caption must skip the checks below, which measure a text as one line.
            continue;
        }
        // Push buttons give up 6 pixels to their frame, other buttons 18 to leave space for the
        // indicator. Command7, 85 wide, has 79 for its caption.
        const int room = qobject_cast<QPushButton*>(b) ? b->width() - 6 : b->width() - 18;
        QVERIFY2(fm.horizontalAdvance(b->text()) <= room, qPrintable(b->objectName()));
        // Uses the height of the drawn glyphs and not of the font's line, which would be too
        // strict for low buttons.
        QVERIFY2(fm.tightBoundingRect(b->text()).height() <= b->height() - 4,
                 qPrintable(b->objectName()));
    }
    // The text holds a plain space and no line break, so the two lines measured above come from
    // wrapping alone.
    QCOMPARE(f.control("ld")->property("text").toString(),
             QStringLiteral("Расчет сети Вывод данных"));
    for (QGroupBox* g : f.findChildren<QGroupBox*>()) {
        QVERIFY2(QFontMetrics(g->font()).horizontalAdvance(g->title()) <= g->width() - 12,
                 qPrintable(g->objectName()));
    }
    // The start texts of the echo, value and combo boxes fit their boxes.
    for (Ctl c : {Ctl::zeptxt, Ctl::megtxt, Ctl::urovtxt, Ctl::NOM_1, Ctl::URTXT, Ctl::MIN,
                  Ctl::USTA, Ctl::kabel, Ctl::OTV, Ctl::CommScope}) {
        QWidget* w = f.toolkit().widget(c);
        // A combo box loses 24 pixels to its frame and arrow, a line edit 6.
        const int room = qobject_cast<QComboBox*>(w) ? w->width() - 24 : w->width() - 6;
        QVERIFY2(QFontMetrics(w->font()).horizontalAdvance(shownText(f, c)) <= room,
                 qPrintable(w->objectName()));
    }
}

void StartStateTest::symbolButtonsAndFonts() {
    Form1& f = *form_;
    for (const char* up : {"MAX_1", "UR_1", "MIN_1"}) {
        QCOMPARE(find<QPushButton>(f, up)->text(), QStringLiteral("▲"));
        // The text alone proves little: if the font lacks the triangle, Qt looks for it in another
        // font or draws a placeholder, so the button's font itself is asked.
        QVERIFY(QFontMetrics(f.control(up)->font()).inFont(QChar(0x25B2)));
    }
    for (const char* down : {"MAX_0", "UR_0", "MIN_0"}) {
        QCOMPARE(find<QPushButton>(f, down)->text(), QStringLiteral("▼"));
        QVERIFY(QFontMetrics(f.control(down)->font()).inFont(QChar(0x25BC)));
    }
    // Just the length is checked: one symbol, whichever it is.
    QCOMPARE(find<QPushButton>(f, "Para")->text().size(), 1);
    QVERIFY(f.control("USTA")->font().bold());
    QVERIFY(f.control("ld")->font().bold());
    QVERIFY(f.control("zeptxt")->font().bold());
    // Qt disables the children of a disabled panel with it, so this one check covers the buttons
    // and choices inside Frame13.
    QVERIFY(!f.control("Frame13")->isEnabled());
    QVERIFY(!f.control("Command1")->isEnabled());
    for (const char* inert : {"Command2", "Command9", "Command15", "Command5", "Command6"}) {
        QVERIFY2(!f.control(inert)->isEnabled(), inert);
    }
    // A disabled control keeps its tooltip.
    QCOMPARE(f.control("Command6")->toolTip(), QStringLiteral("Помощь по расчету сети"));
    QCOMPARE(f.control("Frame2")->toolTip(), QStringLiteral("Каналов число"));
    QVERIFY(f.control("Frame13")->toolTip().isEmpty());
}

void StartStateTest::reportBoxAndCursors() {
    Form1& f = *form_;
    auto* report = find<QPlainTextEdit>(f, "Textout");
    QVERIFY(report);
    // Measured in pixels; columns in the report that are separated by tabs line up on multiples of
    // 48.
    QCOMPARE(report->tabStopDistance(), 48.0);
    // The Tab key moves on to the next control and is not typed into the report.
    QVERIFY(report->tabChangesFocus());
    QCOMPARE(report->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(report->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Only the first floor's tap box shows the four-way arrow.
    struct Shape {
        const char* name;
        Qt::CursorShape shape;
    };
    // Rows other than et_1 are samples: the second and the last tap box, a neighbouring box on the
    // first floor and the level display.
    for (const Shape& c : {Shape{"et_1", Qt::SizeAllCursor}, Shape{"et_2", Qt::ArrowCursor},
                           Shape{"et_15", Qt::ArrowCursor}, Shape{"OTVOD_1", Qt::ArrowCursor},
                           Shape{"USTA", Qt::ArrowCursor}}) {
        // Must come before the next line, which uses the pointer.
        QVERIFY2(f.control(c.name), c.name);
        QCOMPARE(f.control(c.name)->cursor().shape(), c.shape);
    }
}

// Supplies main with a QApplication, which widgets need. The moc file below it is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(StartStateTest)
#include "start_state_test.moc"
