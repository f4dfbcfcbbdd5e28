/*
 * Carries the handlers' calls out on Qt widgets. attach() files each widget in its control's slot
 * with one cast per widget kind, and the setters choose how to write by which cast is not null.
 * They reach the widget through slot(), which ends the program if none is attached, so a control
 * must be attached before a handler writes to it. List choices travel the other way: a signal
 * stores the index, and listIndex() only reads what was stored.
 */
#include "ui/qt_toolkit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "ui/choice_combo_box.h"
#include "ui/system_colors.h"
#include "ui/xlib_requests.h"

namespace {

const QString kMessageTitle = QStringLiteral("Кабельная сеть");

// Works on a copy of the widget's palette, so its other roles stay. setColor() without a group
// sets the active, inactive and disabled colours alike.
void setRole(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c) {
    QPalette p = w->palette();
    for (QPalette::ColorRole r : roles)
        p.setColor(r, c);
    w->setPalette(p);
}

}  // namespace

QString toWidgetText(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (s.contains(QLatin1Char('\r'))) {
        // The pairs go first: were lone CRs replaced before them, "a\r\nb" would end up with two
        // line breaks instead of one.
        s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return s;
}

QtToolkit::QtToolkit() {
    // -1 stands for no choice yet, since 0 is already the first entry.
    listIndex_.fill(-1);
}

void QtToolkit::attach(Ctl c, QWidget* w) {
    Slot& s = slots_[ctlIndex(c)];
    s.widget = w;
    s.edit = qobject_cast<QLineEdit*>(w);
    s.combo = qobject_cast<QComboBox*>(w);
    s.report = qobject_cast<QPlainTextEdit*>(w);
    s.scroll = qobject_cast<QScrollBar*>(w);
    s.bar = qobject_cast<QProgressBar*>(w);
    // Connected as the widget is built, before any handler of the choice: the index
    // is up to date when one runs.
    if (auto* list = qobject_cast<ChoiceComboBox*>(w)) {
        // The list is the connection's context, so the connection ends with the list; the toolkit
        // itself must outlive any choice made in it.
        QObject::connect(list, &ChoiceComboBox::chosen, list,
                         [this, c](int index) { listIndex_[ctlIndex(c)] = index; });
    }
}

const QtToolkit::Slot& QtToolkit::slot(Ctl c) const {
    const Slot& s = slots_[ctlIndex(c)];
    if (!s.widget) qFatal("kabset: control %s has no widget", ctlName(c).data());
    return s;
}

void QtToolkit::requireEveryWidget() const {
    // The result is dropped on purpose: slot() does the checking.
    for (int i = 0; i < kCtlCount; ++i)
        slot(static_cast<Ctl>(i));
}

void QtToolkit::setText(Ctl c, std::string_view text) {
    const Slot& s = slot(c);
    if (s.edit) {
        s.edit->setText(toWidgetText(text));
        // A text wider than its box shows from its start, as a number is read.
        s.edit->setCursorPosition(0);
    } else if (s.report) {
        // The report comes again with every redraw; the box is rewritten only when
        // what it shows differs, which also covers text the user typed into it.
        const QString t = toWidgetText(text);
        // setPlainText() would also reset the cursor and the undo history.
        if (s.report->toPlainText() != t) s.report->setPlainText(t);
    } else if (s.combo) {
        s.combo->setEditText(toWidgetText(text));
    }
}

void QtToolkit::setBackColor(Ctl c, Color color) {
    const Slot& s = slot(c);
    const QColor q = toQColor(color);
    if (s.combo) {
        setRole(s.widget, {QPalette::Base, QPalette::Button, QPalette::Window}, q);
    } else if (s.edit || s.report) {
        setRole(s.widget, {QPalette::Base}, q);
    } else {
        // Without this a plain widget such as a label would not paint its Window colour.
        s.widget->setAutoFillBackground(true);
        setRole(s.widget, {QPalette::Window}, q);
    }
}

void QtToolkit::setTextColor(Ctl c, Color color) {
    const Slot& s = slot(c);
    const QColor q = toQColor(color);
    if (s.combo) {
        setRole(s.widget, {QPalette::Text, QPalette::ButtonText}, q);
    } else if (s.edit || s.report) {
        setRole(s.widget, {QPalette::Text}, q);
    } else {
        setRole(s.widget, {QPalette::WindowText}, q);
    }
}

void QtToolkit::setVisible(Ctl c, bool visible) {
    slot(c).widget->setVisible(visible);
}

void QtToolkit::setProgress(float value) {
    QProgressBar* bar = slot(Ctl::PROZ).bar;
    if (!bar) qFatal("kabset: control PROZ is no progress bar");
    // NaN and infinity have no integer to round to, so the bar keeps its last value.
    if (!std::isfinite(value)) return;
    const int v = static_cast<int>(std::lround(value));
    // QProgressBar ignores a value outside its range; with a range of 0 to 100, 104.6 rounds to
    // 105 and shows as 100.
    bar->setValue(std::clamp(v, bar->minimum(), bar->maximum()));
}

int QtToolkit::scrollValue(Ctl c) const {
    const QScrollBar* s = slot(c).scroll;
    if (!s) qFatal("kabset: control %s is no scroll bar", ctlName(c).data());
    return s->value();
}

void QtToolkit::showMessage(std::string_view text) {
    if (ending_) return;
    QMessageBox box(QMessageBox::Information, kMessageTitle, toWidgetText(text), QMessageBox::Ok,
                    window_);
    // Keeps Qt from taking a text with tags in it for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    settleXlibRequests();  // each box is a new window
}

// repaint() draws before it returns, where update() would wait for the event loop that the
// calculation is holding up.
void QtToolkit::paintNow() {
    // Only what a long calculation changes; nothing here takes input or runs events.
    for (Ctl c : {Ctl::PROZ, Ctl::USTA, Ctl::Textout})
        slot(c).widget->repaint();
    for (int n = 1; n <= kMaxFloors; ++n) {
        for (Ctl c : {etBox(n), otvodBox(n)}) {
            QWidget* w = slot(c).widget;
            if (w->isVisible()) w->repaint();
        }
    }
}
