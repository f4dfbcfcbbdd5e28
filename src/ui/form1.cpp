#include "ui/form1.h"

#include <QAbstractSlider>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <string_view>

#include "ui/choice_combo_box.h"
#include "ui/control_factory.h"
#include "ui/layout_table.h"
#include "ui/produkt.h"
#include "ui/system_colors.h"
#include "ui/window_icon.h"

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      model_(toolkit_) {
    setObjectName(qs(kMainWindow.name));
    setWindowTitle(qs(kMainWindow.title));
    setWindowIcon(mainWindowIcon());
    setFont(fontFor(FontRole::Standard));
    setFixedSize(kMainWindow.width, kMainWindow.height);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(kMainWindow.back));
    setPalette(p);
    toolkit_.setWindow(this);

    build();
    connectEvents();

    timer_ = new QTimer(this);
    timer_->setObjectName(qs(kMainWindow.timerName));
    timer_->setInterval(kMainWindow.timerIntervalMs);
    connect(timer_, &QTimer::timeout, this, [this] { model_.send(Ev::Timer1); });
    timer_->start();

    if (const QScreen* s = screen()) {
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry())
                 .topLeft());
    }

    model_.send(Ev::Form_Load);
}

Form1::~Form1() {
    // The About window is a child: it goes first, while the toolkit still exists.
    delete about_;
}

Produkt* Form1::about() const {
    return about_.data();
}

QWidget* Form1::control(const QString& name) const {
    return controls_.value(name, nullptr);
}

void Form1::build() {
    for (const ControlSpec& spec : mainWindowLayout()) {
        QWidget* parent = spec.parent.empty() ? this : controls_.value(qs(spec.parent), this);
        controls_.insert(qs(spec.name), makeControl(spec, parent, toolkit_));
    }
}

void Form1::connectEvents() {
    for (const EventSpec& e : eventTable()) {
        if (e.kind == EventKind::Load || e.kind == EventKind::Tick) continue;
        QWidget* w = control(qs(e.control));
        const Ev ev = e.ev;
        auto run = [this, ev] { model_.send(ev); };
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            connect(b, &QPushButton::clicked, this, run);
        } else if (auto* s = qobject_cast<QScrollBar*>(w)) {
            connect(s, &QAbstractSlider::valueChanged, this, run);
        } else if (auto* c = qobject_cast<ChoiceComboBox*>(w)) {
            const Ctl ctl = *ctlNamed(e.control);
            connect(c, &ChoiceComboBox::chosen, this, [this, ctl, run](int index) {
                toolkit_.setChosen(ctl, index);
                run();
            });
        }
    }
    // The type lists without cable data remember the choice and run no handler.
    for (Ctl c : {Ctl::Belden, Ctl::Medialink}) {
        auto* combo = qobject_cast<ChoiceComboBox*>(toolkit_.widget(c));
        connect(combo, &ChoiceComboBox::chosen, this,
                [this, c](int index) { toolkit_.setChosen(c, index); });
    }
    connect(qobject_cast<QPushButton*>(control(QStringLiteral("Command4"))), &QPushButton::clicked,
            this, &Form1::openAbout);
    // "Выход" ends the program as closing the window does.
    connect(qobject_cast<QPushButton*>(control(QStringLiteral("Command7"))), &QPushButton::clicked,
            this, &Form1::close);
}

void Form1::openAbout() {
    if (!about_) {
        about_ = new Produkt(this);
        about_->setAttribute(Qt::WA_DeleteOnClose);
        connect(about_, &Produkt::returned, this, &Form1::returnFromAbout);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void Form1::returnFromAbout() {
    show();
    raise();
    activateWindow();
}

void Form1::closeEvent(QCloseEvent* e) {
    // Every window of the program closes with this one, and the program ends.
    toolkit_.setEnding(true);
    if (about_) about_->close();
    e->accept();
    QCoreApplication::quit();
}
