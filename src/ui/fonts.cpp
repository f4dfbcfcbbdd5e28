#include "ui/fonts.h"

#include <cmath>

namespace {

// Liberation Sans has the metrics of the sans serif the layout was drawn with;
// DejaVu Sans carries the arrow symbols and a heavy bold face.
const QString kSans = QStringLiteral("Liberation Sans");
const QString kSymbols = QStringLiteral("DejaVu Sans");

int pixelsOf(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont make(const QString& family, double points, QFont::Weight weight) {
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelsOf(points));
    f.setWeight(weight);
    return f;
}

}  // namespace

QFont fontFor(FontRole role) {
    switch (role) {
        case FontRole::Standard:
            return make(kSans, 8.25, QFont::Normal);
        case FontRole::StandardBold:
            return make(kSans, 8.25, QFont::Bold);
        case FontRole::Echo:
            return make(kSans, 9.75, QFont::Bold);
        case FontRole::Stepper:
            return make(kSans, 13.5, QFont::Normal);
        case FontRole::ArrowUp:
            return make(kSymbols, 18, QFont::Bold);
        case FontRole::ArrowDown:
            return make(kSymbols, 18, QFont::Normal);
        case FontRole::Para:
            return make(kSymbols, 15.75, QFont::Bold);
        case FontRole::Usta:
            return make(kSymbols, 15.75, QFont::Black);
    }
    return make(kSans, 8.25, QFont::Normal);
}
