#include "ui/produkt.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "ui/fonts.h"
#include "ui/window_icon.h"
#include "ui/xlib_requests.h"

namespace {

const char* const kPurpose =
    "Программа рассчитывает распределительную сеть кабельного телевидения одного "
    "подъезда жилого дома от 1 до 15 этажей в соответствии с требованиями "
    "ГОСТ Р 52023-2003 «Сети распределительные систем кабельного телевидения» и "
    "ГОСТ 11216-83 «Сети распределительные приемных систем телевидения и "
    "радиовещания».";

const char* const kContacts = "Почтовый адрес: —   Телефон/факс: —\nСайт: —   E-mail: —";

// How many times in a row the window puts itself back where it belongs before it
// gives way to a window manager that insists on another place.
constexpr int kMaxCorrections = 8;

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, QRect geometry) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

Produkt::Produkt(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Produkt"));
    setWindowTitle(QStringLiteral("Расчет сети"));
    // An icon of its own that shows nothing, so that it does not take the main window's.
    setWindowIcon(blankWindowIcon());
    setFont(fontFor(FontRole::Standard));
    setFixedSize(490, 199);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(networkPicture());
    image->setGeometry(8, 8, 30, 29);

    makeLabel(this, "Label1", kPurpose, QRect(56, 8, 417, 105));
    makeLabel(this, "Label2", kContacts, QRect(56, 136, 305, 33));

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, 128, 473, 2);

    auto* back = new QPushButton(QStringLiteral("Возврат"), this);
    back->setObjectName(QStringLiteral("Command1"));
    back->setAutoDefault(false);
    back->setDefault(false);
    back->setGeometry(384, 152, 81, 33);
    connect(back, &QPushButton::clicked, this, [this] {
        hide();
        emit returned();
    });

    centre();
}

Produkt::~Produkt() {
    // The close box destroys the window, and the next visit makes a new one.
    settleXlibRequests();
}

void Produkt::centre() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    home_ = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), area).topLeft();
    move(home_);
}

void Produkt::showEvent(QShowEvent* e) {
    corrections_ = 0;
    QWidget::showEvent(e);
}

void Produkt::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // The window stays where it came up: a move by the user is undone once the
    // window system has finished it.
    if (!isVisible() || recentring_ || pos() == home_ || corrections_ >= kMaxCorrections) return;
    recentring_ = true;
    ++corrections_;
    QTimer::singleShot(0, this, [this] {
        recentring_ = false;
        if (pos() != home_) move(home_);
    });
}
