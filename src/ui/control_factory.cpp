/*
 * Turns one row of the layout table into a finished widget. The row's name is looked up among the
 * Ctl names; a match brings a start state, whose text replaces the row's caption, and for a combo
 * box its list of entries. The widget is made according to its kind, then given font, geometry and
 * the row's other properties. A control found in Ctl is attached to the toolkit before its start
 * colours are set through it.
 */
#include "ui/control_factory.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <string_view>

#include "model/cable_catalogue.h"
#include "model/start_state.h"
#include "model/tap_catalogue.h"
#include "ui/choice_combo_box.h"
#include "ui/input_scroll_bar.h"
#include "ui/layout_table.h"
#include "ui/panel_box.h"
#include "ui/qt_toolkit.h"
#include "ui/report_box.h"
#include "ui/system_colors.h"
#include "ui/wrapping_button.h"

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The entries for a combo box, in catalogue order, so the index that chosen() reports is also the
// index into that catalogue. A control without a list gets an empty one.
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

// Makes the bare widget, with only the settings that belong to its kind; ctl matters to combo
// boxes alone. A kind without a case here yields null, on which makeControl ends the program.
QWidget* makeWidget(const ControlSpec& spec, const QString& caption, std::optional<Ctl> ctl,
                    QWidget* parent) {
    switch (spec.kind) {
        case Kind::Panel:
            return new PanelBox(caption, parent);
        case Kind::Label:
            return new QLabel(caption, parent);
        case Kind::ValueBox:
        case Kind::Lamp: {
            auto* e = new QLineEdit(caption, parent);
            e->setReadOnly(true);
            if (spec.kind == Kind::Lamp) {
                e->setContextMenuPolicy(Qt::NoContextMenu);
            } else {
                e->setAlignment(Qt::AlignCenter);
                // A new line edit has its cursor at the end of the text; at 0, a text wider than
                // the box shows its beginning.
                e->setCursorPosition(0);
            }
            return e;
        }
        case Kind::ScrollBar: {
            auto* s = new InputScrollBar(parent);
            const InputRange r = spec.range.value_or(InputRange{});
            // The range goes in before the value: setValue clamps to the range in force, which
            // would still be Qt's default of 0 to 99.
            s->setRange(r.minimum, r.maximum);
            s->setValue(r.start);
            s->setSingleStep(1);
            s->setPageStep(1);
            // A dragged thumb counts as one change, when it is let go.
            s->setTracking(false);
            return s;
        }
        case Kind::Combo:
        case Kind::LockedCombo: {
            auto* c = new ChoiceComboBox(parent);
            if (ctl) c->addItems(listOf(*ctl));
            // Adding entries to an empty combo box makes the first one current. Clearing that
            // choice also clears the text field, so the caption has to be written afterwards.
            c->setCurrentIndex(-1);
            c->setEditText(caption);
            c->setLocked(spec.kind == Kind::LockedCombo);
            return c;
        }
        case Kind::Button:
        case Kind::WrapButton: {
            auto* b = spec.kind == Kind::WrapButton ? new WrappingButton(caption, parent)
                                                    : new QPushButton(caption, parent);
            // Enter and Esc press no button of the window.
            b->setAutoDefault(false);
            b->setDefault(false);
            return b;
        }
        case Kind::ProgressBar: {
            auto* bar = new QProgressBar(parent);
            const InputRange r = spec.range.value_or(InputRange{});
            bar->setOrientation(Qt::Vertical);
            bar->setRange(r.minimum, r.maximum);
            bar->setValue(r.start);
            bar->setTextVisible(false);
            return bar;
        }
        case Kind::ReportBox: {
            auto* r = new ReportBox(caption, parent);
            r->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            r->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Tab moves on to the next control, as from every other box; the TABs
            // that line up the report are the program's own.
            r->setTabChangesFocus(true);
            r->setTabStopDistance(spec.tabStop);
            return r;
        }
        case Kind::OptionButton:
            return new QRadioButton(caption, parent);
    }
    return nullptr;
}

}  // namespace

QWidget* makeControl(const ControlSpec& spec, QWidget* parent, QtToolkit& toolkit) {
    const std::optional<Ctl> ctl = ctlNamed(spec.name);
    // Null for a control that is not in Ctl; the uses of start below rely on ctl and start being
    // set together.
    const StartState* start = ctl ? &startState(*ctl) : nullptr;
    QWidget* w = makeWidget(spec, qs(start ? start->text : spec.caption), ctl, parent);
    if (!w) qFatal("kabset: control %s is of no kind the window builds", qPrintable(qs(spec.name)));

    w->setObjectName(qs(spec.name));
    w->setFocusPolicy(focusPolicyOf(spec.kind));
    if (spec.font != FontRole::Standard) w->setFont(fontFor(spec.font));
    if (spec.w > 0 && spec.h > 0) {
        w->setGeometry(spec.x, spec.y, spec.w, spec.h);
    } else {
        // The font must already be set here, since the size hint depends on it. Width and height
        // fall back separately: a row with w 80 and h 0 keeps 80 and takes only its height from
        // the hint.
        const QSize natural = w->sizeHint();
        w->setGeometry(spec.x, spec.y, spec.w > 0 ? spec.w : natural.width(),
                       spec.h > 0 ? spec.h : natural.height());
    }
    if (!spec.toolTip.empty()) w->setToolTip(qs(spec.toolTip));
    w->setEnabled(spec.enabled);
    if (spec.cursor) w->setCursor(*spec.cursor);

    if (ctl) {
        toolkit.attach(*ctl, w);
        toolkit.setBackColor(*ctl, start->backColor);
        toolkit.setTextColor(*ctl, start->textColor);
        // A child explicitly hidden here stays hidden when the window is shown, until a handler
        // makes it visible.
        w->setVisible(start->visible);
    } else if (spec.back) {
        // Without a Ctl there is no start state, so the row's own colour goes straight into the
        // palette. Base is the role that text fields paint behind their text.
        QPalette p = w->palette();
        p.setColor(QPalette::Base, toQColor(*spec.back));
        w->setPalette(p);
    }
    return w;
}
