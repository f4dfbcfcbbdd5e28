#include "ui/form1.h"

#include <QAbstractSlider>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "ui/choice_combo_box.h"
#include "ui/control_factory.h"
#include "ui/produkt.h"
#include "ui/system_colors.h"
#include "ui/window_icon.h"
#include "ui/wiring_check.h"

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Stops at once: a window built from broken tables would misbehave quietly.
void stopOnFaults(const std::vector<std::string>& faults) {
    if (faults.empty()) return;
    std::string line;
    for (const std::string& f : faults)
        line += (line.empty() ? "" : "; ") + f;
    qFatal("kabset: the main window cannot be wired: %s", line.c_str());
}

}  // namespace

Form1::Form1(QWidget* parent)
    : Form1(mainWindowLayout(), eventTable(), mainWindowTabOrder(), parent) {}

Form1::Form1(std::span<const ControlSpec> layout, std::span<const EventSpec> events,
             std::span<const std::string_view> tabOrder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      model_(toolkit_) {
    stopOnFaults(wiringFaults(layout, events, tabOrder));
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

    build(layout);
    chainFocus(layout, tabOrder);
    timer_ = new QTimer(this);
    timer_->setObjectName(qs(kMainWindow.timerName));
    timer_->setInterval(kMainWindow.timerIntervalMs);
    connectEvents(events);
    timer_->start();

    if (const QScreen* s = screen()) {
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry())
                 .topLeft());
    }

    for (const EventSpec& e : events) {
        if (e.kind == EventKind::Load) model_.send(e.ev);
    }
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

template <class W>
W* Form1::require(std::string_view name) const {
    auto* w = qobject_cast<W*>(control(qs(name)));
    if (!w) {
        qFatal("kabset: the main window has no %s named %s", W::staticMetaObject.className(),
               qPrintable(qs(name)));
    }
    return w;
}

void Form1::build(std::span<const ControlSpec> layout) {
    for (const ControlSpec& spec : layout) {
        QWidget* parent = spec.parent.empty() ? this : require<QWidget>(spec.parent);
        controls_.insert(qs(spec.name), makeControl(spec, parent, toolkit_));
    }
    toolkit_.requireEveryWidget();
}

void Form1::chainFocus(std::span<const ControlSpec> layout,
                       std::span<const std::string_view> order) {
    // The tab stops in their order. A box that takes the focus only by a click
    // follows the tab stop laid out last before it, so that Tab from it goes on to
    // the input next to it; slot 0 holds those laid out before any tab stop.
    std::vector<std::vector<QWidget*>> followers(order.size() + 1);
    std::size_t slot = 0;
    for (const ControlSpec& spec : layout) {
        const auto stop = std::find(order.begin(), order.end(), spec.name);
        if (stop != order.end()) {
            slot = static_cast<std::size_t>(stop - order.begin()) + 1;
        } else if (focusPolicyOf(spec.kind) == Qt::ClickFocus) {
            followers[slot].push_back(require<QWidget>(spec.name));
        }
    }
    std::vector<QWidget*> chain = followers[0];
    for (std::size_t i = 0; i < order.size(); ++i) {
        chain.push_back(require<QWidget>(order[i]));
        chain.insert(chain.end(), followers[i + 1].begin(), followers[i + 1].end());
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void Form1::connectEvents(std::span<const EventSpec> events) {
    for (const EventSpec& e : events) {
        auto send = [this, ev = e.ev] { model_.send(ev); };
        switch (e.kind) {
            case EventKind::Load:  // sent once the window is built
                break;
            case EventKind::Tick:
                connect(timer_, &QTimer::timeout, this, send);
                break;
            case EventKind::Click:
                connect(require<QPushButton>(e.control), &QPushButton::clicked, this, send);
                break;
            case EventKind::Change:
                connect(require<QScrollBar>(e.control), &QAbstractSlider::valueChanged, this, send);
                break;
            case EventKind::Choice:
                // The toolkit has taken the list's index already: it was connected first.
                connect(require<ChoiceComboBox>(e.control), &ChoiceComboBox::chosen, this, send);
                break;
        }
    }
    connect(require<QPushButton>("Command4"), &QPushButton::clicked, this, &Form1::openAbout);
    // "Выход" ends the program as closing the window does.
    connect(require<QPushButton>("Command7"), &QPushButton::clicked, this, &Form1::close);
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
