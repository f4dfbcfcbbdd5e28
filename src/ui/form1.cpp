#include "ui/form1.h"

#include <QAbstractSlider>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <optional>
#include <string_view>

#include "model/cable_catalogue.h"
#include "model/start_state.h"
#include "model/tap_catalogue.h"
#include "ui/choice_combo_box.h"
#include "ui/layout_table.h"
#include "ui/panel_box.h"
#include "ui/produkt.h"
#include "ui/system_colors.h"
#include "ui/window_icon.h"
#include "ui/wrapping_button.h"

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QStringList listOf(Ctl c) {
    auto names = [](auto const& list) {
        QStringList r;
        for (std::string_view s : list)
            r << qs(s);
        return r;
    };
    switch (c) {
        case Ctl::kabel:
            return names(kabelBrands);
        case Ctl::CommScope: {
            QStringList r;
            for (const KabelTip& k : katalogKab)
                r << qs(k.nazvanie);
            return r;
        }
        case Ctl::Cavel:
            return names(cavelTypes);
        case Ctl::Belden:
            return names(beldenTypes);
        case Ctl::Medialink:
            return names(medialinkTypes);
        case Ctl::OTV:
            return names(tapBrands);
        default:
            return {};
    }
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      model_(toolkit_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Кабельная сеть"));
    setWindowIcon(mainWindowIcon());
    setFont(fontFor(FontRole::Standard));
    setFixedSize(910, 460);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colors::kActiveBorder));
    setPalette(p);
    toolkit_.setWindow(this);

    build();
    connectEvents();

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(700);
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
        controls_.insert(qs(spec.name), makeControl(spec, parent));
    }
}

QWidget* Form1::makeControl(const ControlSpec& spec, QWidget* parent) {
    const std::optional<Ctl> ctl = ctlNamed(spec.name);
    const StartState* start = ctl ? &startState(*ctl) : nullptr;
    const QString caption = qs(start ? start->text : spec.caption);

    QWidget* w = nullptr;
    switch (spec.kind) {
        case Kind::Panel:
            w = new PanelBox(caption, parent);
            break;
        case Kind::Label:
            w = new QLabel(caption, parent);
            break;
        case Kind::ValueBox:
        case Kind::Lamp: {
            auto* e = new QLineEdit(caption, parent);
            e->setReadOnly(true);
            if (spec.kind == Kind::Lamp) {
                e->setFocusPolicy(Qt::NoFocus);
                e->setContextMenuPolicy(Qt::NoContextMenu);
            } else {
                e->setAlignment(Qt::AlignCenter);
                e->setCursorPosition(0);
            }
            w = e;
            break;
        }
        case Kind::ScrollBar: {
            auto* s = new QScrollBar(Qt::Horizontal, parent);
            s->setRange(spec.minimum, spec.maximum);
            s->setValue(spec.minimum);
            s->setSingleStep(1);
            s->setPageStep(1);
            // A dragged thumb counts as one change, when it is let go.
            s->setTracking(false);
            w = s;
            break;
        }
        case Kind::Combo:
        case Kind::LockedCombo: {
            auto* c = new ChoiceComboBox(parent);
            if (ctl) c->addItems(listOf(*ctl));
            c->setCurrentIndex(-1);
            c->setEditText(caption);
            c->setLocked(spec.kind == Kind::LockedCombo);
            w = c;
            break;
        }
        case Kind::Button:
        case Kind::WrapButton: {
            auto* b = spec.kind == Kind::WrapButton ? new WrappingButton(caption, parent)
                                                    : new QPushButton(caption, parent);
            // Enter and Esc press no button of the window.
            b->setAutoDefault(false);
            b->setDefault(false);
            w = b;
            break;
        }
        case Kind::ProgressBar: {
            auto* bar = new QProgressBar(parent);
            bar->setOrientation(Qt::Vertical);
            bar->setRange(spec.minimum, spec.maximum);
            bar->setValue(spec.minimum);
            bar->setTextVisible(false);
            w = bar;
            break;
        }
        case Kind::ReportBox: {
            auto* r = new QPlainTextEdit(caption, parent);
            r->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            r->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            r->setTabChangesFocus(false);
            // Tab stops every 48 pixels, about eight average characters: the report's
            // values then line up in one column.
            r->setTabStopDistance(48);
            w = r;
            break;
        }
        case Kind::OptionButton:
            w = new QRadioButton(caption, parent);
            break;
    }

    w->setObjectName(qs(spec.name));
    if (spec.font != FontRole::Standard) w->setFont(fontFor(spec.font));
    if (spec.w > 0 && spec.h > 0) {
        w->setGeometry(spec.x, spec.y, spec.w, spec.h);
    } else {
        const QSize natural = w->sizeHint();
        w->setGeometry(spec.x, spec.y, spec.w > 0 ? spec.w : natural.width(),
                       spec.h > 0 ? spec.h : natural.height());
    }
    if (!spec.toolTip.empty()) w->setToolTip(qs(spec.toolTip));
    w->setEnabled(spec.enabled);

    if (ctl) {
        toolkit_.attach(*ctl, w);
        toolkit_.setBackColor(*ctl, start->backColor);
        toolkit_.setTextColor(*ctl, start->textColor);
        w->setVisible(start->visible);
    } else if (spec.back) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, toQColor(*spec.back));
        w->setPalette(p);
    }
    if (spec.name == "et_1") w->setCursor(Qt::SizeAllCursor);
    return w;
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
