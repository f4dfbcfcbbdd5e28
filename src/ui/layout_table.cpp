/*
 * Supplies the data the main window is built from: one flat table of controls and the order in
 * which Tab walks them. build() joins two constexpr arrays with rows made in loops for the floors
 * and the house distributor. The order of joining matters, because a panel must come before its
 * children and a later control lies over an earlier one. The table holds string views, so the
 * texts put together at run time live in the static object of names(). mainWindowLayout() builds
 * the table on its first call and returns the same one from then on.
 */
#include "ui/layout_table.h"

#include <array>
#include <string>

#include "model/controls.h"

namespace {

using K = Kind;
using F = FontRole;

// The progress bar counts the floors done.
constexpr InputRange kProgress{.minimum = 0, .maximum = kMaxFloors, .start = 0};

// The per-floor rows: the top floor's row at kTopRowY, each floor below one pitch lower.
constexpr int kTopRowY = 64;
// A row's boxes are 19 pixels high, so a pitch of 24 leaves 5 pixels between rows where the
// progress bar shows through. The panel Frame8 is 425 high and so has room for 15 rows: the
// fifteenth runs from 64 + 24 * 14 = 400 to 419, while a sixteenth would start at 424. Raising
// kMaxFloors beyond that means changing the pitch or the panel as well.
constexpr int kRowPitch = 24;

// The inert house distributor: a row of buttons over a row of boxes.
constexpr int kDistributorInputs = 8;
// The buttons and boxes are 25 wide, which leaves 2 pixels between neighbours. The eighth starts
// at 8 + 27 * 7 = 197 and ends at 222, inside the 233 pixels of Frame13; a ninth would reach 249
// and be cut off by the panel.
constexpr int kDistributorPitch = 27;
// Captions go by position from left to right and are independent of the numbers in the control
// names: the second button is named Frame13Button_2 and shows "3". Too many entries would not
// compile, but too few would, leaving the last buttons without a caption.
constexpr std::array<std::string_view, kDistributorInputs> kDistributorCaptions{"1", "3", "2", "4",
                                                                                "5", "6", "7", "8"};

// Names and tooltips made for the table's repeated rows, kept alive for its views.
struct Names {
    // Indexed by the floor number itself, hence the extra element; slot 0 stays empty and is not
    // read.
    std::array<std::string, kMaxFloors + 1> floorTip;
    // Indexed from 0, while the names inside count from 1. They serve as control names, so they
    // must differ from every other name in the table: Form1 keeps its controls in a hash by name,
    // where a second entry would replace the first.
    std::array<std::string, kDistributorInputs> distButton, distBox;
};

// Returns the one set of generated texts, made on the first call. The table's views point into
// these strings, and a short std::string may keep its characters inside the object itself, so
// views into a copy of Names would dangle once that copy was gone. Callers therefore keep the
// reference and do not copy the object.
const Names& names() {
    static const Names n = [] {
        // Filled inside the lambda so that n can be const. No view is taken before the result has
        // settled in n, so it does not matter if the strings are moved on the way there.
        Names r;
        for (int f = 1; f <= kMaxFloors; ++f)
            r.floorTip[f] = std::to_string(f) + "-этаж";
        for (int i = 0; i < kDistributorInputs; ++i) {
            // The number is the position plus one: i = 0 gives Frame13Button_1 and i = 7 gives
            // Frame13Button_8. The boxes below are numbered alike, so a button and the box under
            // it share a number.
            r.distButton[i] = "Frame13Button_" + std::to_string(i + 1);
            r.distBox[i] = "Frame13Box_" + std::to_string(i + 1);
        }
        return r;
    }();
    return n;
}

// A row or two per control, its fields in the order of ControlSpec.
// clang-format off
constexpr auto kLeftColumnAndCalculation = std::to_array<ControlSpec>({
    // Lies partly behind the panel "Каналов", which hides its caption.
    {.name = "Label1", .kind = K::Label, .x = 416, .y = 216, .w = 81, .h = 33, .caption = "Label1"},

    {.name = "Frame5", .kind = K::Panel, .x = 16, .y = 24, .w = 209, .h = 145,
     .caption = "Объект", .toolTip = "Объект сети"},
    {.name = "Label3", .kind = K::Label, .parent = "Frame5", .x = 88, .y = 16, .caption = "Этажей"},
    {.name = "zeptxt", .kind = K::ValueBox, .parent = "Frame5", .x = 8, .y = 32, .w = 193, .h = 23,
     .toolTip = "Колличество этажей", .font = F::Echo},
    {.name = "zep", .kind = K::ScrollBar, .parent = "Frame5", .x = 8, .y = 56, .w = 193, .h = 17,
     .range = inputs::kFloors},
    {.name = "Label5", .kind = K::Label, .parent = "Frame5", .x = 48, .y = 76,
     .caption = "Межэтажная высота"},
    {.name = "megtxt", .kind = K::ValueBox, .parent = "Frame5", .x = 8, .y = 91, .w = 193, .h = 26,
     .toolTip = "Межэтажная высота в метрах", .font = F::Echo},
    {.name = "meg", .kind = K::ScrollBar, .parent = "Frame5", .x = 8, .y = 120, .w = 193, .h = 17,
     .range = inputs::kHeight},

    {.name = "Frame7", .kind = K::Panel, .x = 16, .y = 176, .w = 209, .h = 57,
     .caption = "Кабель", .toolTip = "Кабель сети"},
    {.name = "kabel", .kind = K::Combo, .parent = "Frame7", .x = 8, .y = 24, .w = 105,
     .toolTip = "Марка кабеля", .font = F::Echo},
    // The type lists of the cable brands, one over the other.
    {.name = "CommScope", .kind = K::Combo, .parent = "Frame7", .x = 120, .y = 24, .w = 81,
     .toolTip = "Тип кабеля", .font = F::Echo},
    {.name = "Cavel", .kind = K::LockedCombo, .parent = "Frame7", .x = 120, .y = 24, .w = 81,
     .toolTip = "Тип кабеля", .font = F::Echo},
    {.name = "Belden", .kind = K::Combo, .parent = "Frame7", .x = 120, .y = 24, .w = 81,
     .toolTip = "Тип кабеля", .font = F::Echo},
    {.name = "Medialink", .kind = K::Combo, .parent = "Frame7", .x = 120, .y = 24, .w = 81,
     .toolTip = "Тип кабеля", .font = F::Echo},

    {.name = "Frame6", .kind = K::Panel, .x = 16, .y = 240, .w = 209, .h = 89,
     .caption = "Усилитель", .toolTip = "Усилитель сети"},
    {.name = "Label2", .kind = K::Label, .parent = "Frame6", .x = 8, .y = 24,
     .caption = "Выходной уровень Дб/мкв"},
    {.name = "urovtxt", .kind = K::ValueBox, .parent = "Frame6", .x = 8, .y = 40, .w = 193, .h = 19,
     .toolTip = "Паспортный уровень усилителя", .font = F::Echo},
    {.name = "uroven", .kind = K::ScrollBar, .parent = "Frame6", .x = 8, .y = 64, .w = 193, .h = 17,
     .range = inputs::kAmplifier},

    {.name = "Frame1", .kind = K::Panel, .x = 16, .y = 336, .w = 209, .h = 113,
     .caption = "Ответвители", .toolTip = "Ответвители сети"},
    {.name = "OTV", .kind = K::Combo, .parent = "Frame1", .x = 8, .y = 16, .w = 193,
     .toolTip = "Марка ответвителя", .font = F::Echo},
    {.name = "Label4", .kind = K::Label, .parent = "Frame1", .x = 48, .y = 48,
     .caption = "абонентские отводы"},
    // Each lamp frames its button by 4 pixels and lies behind it.
    {.name = "IND_1", .kind = K::Lamp, .parent = "Frame1", .x = 12, .y = 68, .w = 41, .h = 33},
    {.name = "IND_2", .kind = K::Lamp, .parent = "Frame1", .x = 60, .y = 68, .w = 41, .h = 33},
    {.name = "IND_3", .kind = K::Lamp, .parent = "Frame1", .x = 108, .y = 68, .w = 41, .h = 33},
    {.name = "IND_4", .kind = K::Lamp, .parent = "Frame1", .x = 156, .y = 68, .w = 41, .h = 33},
    {.name = "АО_1", .kind = K::Button, .parent = "Frame1", .x = 16, .y = 72, .w = 33, .h = 25,
     .caption = "О-1", .toolTip = "Ответвитель на 1 отвод"},
    {.name = "Command10", .kind = K::Button, .parent = "Frame1", .x = 64, .y = 72, .w = 33, .h = 25,
     .caption = "О-2", .toolTip = "Ответвитель на 2 отвода"},
    {.name = "Command11", .kind = K::Button, .parent = "Frame1", .x = 112, .y = 72, .w = 33,
     .h = 25, .caption = "О-3", .toolTip = "Ответвитель на 3 отвода"},
    {.name = "Command12", .kind = K::Button, .parent = "Frame1", .x = 160, .y = 72, .w = 33,
     .h = 25, .caption = "О-4", .toolTip = "Ответвитель на 4 отвода"},

    {.name = "Frame8", .kind = K::Panel, .x = 240, .y = 24, .w = 161, .h = 425,
     .caption = "Сеть", .toolTip = "Показания расчета сети по этажам"},
    {.name = "USTA", .kind = K::ValueBox, .parent = "Frame8", .x = 8, .y = 16, .w = 145, .h = 33,
     .toolTip = "Рукомендуемый  выходной уровень усилителя", .font = F::Usta},
    // Behind the per-floor rows: seen where no row is shown and between the boxes.
    {.name = "PROZ", .kind = K::ProgressBar, .parent = "Frame8", .x = 8, .y = 56, .w = 145,
     .h = 361, .toolTip = "Процесс  расчета сети", .range = kProgress},

    {.name = "Frame11", .kind = K::Panel, .x = 416, .y = 24, .w = 225, .h = 81,
     .caption = "Рассчитать", .toolTip = "Рассчитать сеть"},
    {.name = "ini_1", .kind = K::Lamp, .parent = "Frame11", .x = 8, .y = 24, .w = 65, .h = 13,
     .toolTip = "Индикатор включенного состояния"},
    {.name = "ini_001", .kind = K::Lamp, .parent = "Frame11", .x = 80, .y = 24, .w = 65, .h = 13,
     .toolTip = "Индикатор включенного состояния"},
    {.name = "OKRINI", .kind = K::Lamp, .parent = "Frame11", .x = 152, .y = 24, .w = 65, .h = 13,
     .toolTip = "Индикатор включенного состояния"},
    {.name = "T1", .kind = K::Button, .parent = "Frame11", .x = 8, .y = 48, .w = 65, .h = 25,
     .caption = "=1", .toolTip = "Точность расчета 1"},
    {.name = "T001", .kind = K::Button, .parent = "Frame11", .x = 80, .y = 48, .w = 65, .h = 25,
     .caption = "=0,01", .toolTip = "Точность расчета 0,01"},
    {.name = "OKRUG", .kind = K::Button, .parent = "Frame11", .x = 152, .y = 48, .w = 65, .h = 25,
     .caption = "Округлить", .toolTip = "Округлить показания расчета"},

    {.name = "Frame2", .kind = K::Panel, .x = 416, .y = 112, .w = 61, .h = 129,
     .caption = "Каналов", .toolTip = "Каналов число"},
    {.name = "MAX_1", .kind = K::Button, .parent = "Frame2", .x = 8, .y = 24, .w = 45, .h = 29,
     .caption = "▲", .toolTip = "Увеличить канал", .font = F::ArrowUp},
    {.name = "NOM_1", .kind = K::ValueBox, .parent = "Frame2", .x = 8, .y = 56, .w = 45, .h = 29,
     .toolTip = "Колличество траслируемых через сеть каналов", .font = F::Stepper},
    {.name = "MAX_0", .kind = K::Button, .parent = "Frame2", .x = 8, .y = 92, .w = 45, .h = 28,
     .caption = "▼", .toolTip = "Уменьшить канал", .font = F::ArrowDown},

    {.name = "Frame4", .kind = K::Panel, .x = 496, .y = 112, .w = 61, .h = 129,
     .caption = "Уровень", .toolTip = "Уровень на абонентских отводах"},
    {.name = "UR_1", .kind = K::Button, .parent = "Frame4", .x = 8, .y = 24, .w = 45, .h = 29,
     .caption = "▲", .toolTip = "Увеличить уровень", .font = F::ArrowUp},
    {.name = "URTXT", .kind = K::ValueBox, .parent = "Frame4", .x = 8, .y = 56, .w = 45, .h = 31,
     .toolTip = "Установленный интервал", .font = F::Stepper},
    {.name = "UR_0", .kind = K::Button, .parent = "Frame4", .x = 8, .y = 92, .w = 45, .h = 28,
     .caption = "▼", .toolTip = "Уменьшить уровень", .font = F::ArrowDown},

    {.name = "Frame3", .kind = K::Panel, .x = 576, .y = 112, .w = 65, .h = 129,
     .caption = "Разброс", .toolTip = "Отклонение от заданного"},
    {.name = "MIN_1", .kind = K::Button, .parent = "Frame3", .x = 8, .y = 24, .w = 45, .h = 27,
     .caption = "▲", .font = F::ArrowUp},
    {.name = "MIN", .kind = K::ValueBox, .parent = "Frame3", .x = 8, .y = 56, .w = 45, .h = 31,
     .toolTip = "Разброс параметра", .font = F::Stepper},
    {.name = "MIN_0", .kind = K::Button, .parent = "Frame3", .x = 8, .y = 92, .w = 45, .h = 28,
     .caption = "▼", .toolTip = "Уменьшить разброс", .font = F::ArrowDown},

    {.name = "Command2", .kind = K::Button, .x = 416, .y = 248, .w = 225, .h = 33,
     .caption = "Спутниковая антенна", .enabled = false},
    {.name = "Command9", .kind = K::Button, .x = 416, .y = 288, .w = 105, .h = 57,
     .caption = "Видеодомофон", .enabled = false},
    {.name = "ld", .kind = K::WrapButton, .x = 528, .y = 288, .w = 113, .h = 57,
     .caption = "Расчет сети Вывод данных", .toolTip = "Расчет сети", .font = F::StandardBold},
    {.name = "Command15", .kind = K::Button, .x = 416, .y = 352, .w = 225, .h = 37,
     .caption = "Комплексный расчет сети ", .enabled = false},

    {.name = "Frame10", .kind = K::Panel, .x = 656, .y = 24, .w = 233, .h = 81,
     .caption = "Условия", .toolTip = "Условия сети"},
    {.name = "KN_L", .kind = K::Lamp, .parent = "Frame10", .x = 8, .y = 24, .w = 49, .h = 13},
    {.name = "KN_U", .kind = K::Lamp, .parent = "Frame10", .x = 64, .y = 24, .w = 49, .h = 13},
    {.name = "TERIND", .kind = K::Lamp, .parent = "Frame10", .x = 120, .y = 24, .w = 49, .h = 13},
    {.name = "Parain", .kind = K::Lamp, .parent = "Frame10", .x = 176, .y = 24, .w = 49, .h = 13},
    {.name = "VHF_L", .kind = K::Button, .parent = "Frame10", .x = 8, .y = 48, .w = 49, .h = 25,
     .caption = "VHF", .toolTip = "Метровый диапазон"},
    {.name = "UHF", .kind = K::Button, .parent = "Frame10", .x = 64, .y = 48, .w = 49, .h = 25,
     .caption = "UHF", .toolTip = "Дециметровый диапазон"},
    {.name = "TERDEL", .kind = K::Button, .parent = "Frame10", .x = 120, .y = 48, .w = 49, .h = 25,
     .caption = "ТД", .toolTip = "Термирующий делитель"},
    {.name = "Para", .kind = K::Button, .parent = "Frame10", .x = 176, .y = 48, .w = 49, .h = 25,
     .caption = "⇄", .toolTip = "вкл/выкл. режима сдвига", .font = F::Para},

    {.name = "Frame13", .kind = K::Panel, .x = 656, .y = 112, .w = 233, .h = 129,
     .caption = "Распределитель дома", .enabled = false},
});

// Kept apart from the first array so that the generated rows can go between the two. Command1 is a
// child of the window, not of Frame13, so its position is the window's: x = 656 + 16 = 672 lines
// it up with Command16 inside the panel. It has to come after Frame13 in the table, or the panel
// would cover it.
constexpr auto kDistributorRestAndCommands = std::to_array<ControlSpec>({
    {.name = "Option1", .kind = K::OptionButton, .parent = "Frame13", .x = 160, .y = 48, .w = 68,
     .h = 17, .caption = "Экран", .enabled = false},
    {.name = "Option2", .kind = K::OptionButton, .parent = "Frame13", .x = 160, .y = 72, .w = 68,
     .h = 17, .caption = "Файл", .enabled = false},
    {.name = "Option3", .kind = K::OptionButton, .parent = "Frame13", .x = 160, .y = 96, .w = 68,
     .h = 17, .caption = "Массив", .enabled = false},
    {.name = "Command16", .kind = K::Button, .parent = "Frame13", .x = 16, .y = 96, .w = 137,
     .h = 25, .caption = "16-32 этажей", .enabled = false},
    // Over the panel "Распределитель дома", right above its "16-32 этажей".
    {.name = "Command1", .kind = K::Button, .x = 672, .y = 168, .w = 137, .h = 25,
     .caption = "1-15 этажей", .enabled = false},

    // Tab stops about eight average characters apart: the report's values then line
    // up in one column.
    {.name = "Textout", .kind = K::ReportBox, .x = 656, .y = 248, .w = 233, .h = 141,
     .toolTip = "Окно информационное", .font = F::StandardBold, .tabStop = 48},

    {.name = "Command3", .kind = K::Button, .x = 416, .y = 416, .w = 81, .h = 25,
     .caption = "Очистка", .toolTip = "Програмный сброс расчета"},
    {.name = "Command6", .kind = K::Button, .x = 504, .y = 416, .w = 81, .h = 25,
     .caption = "Справка", .toolTip = "Помощь по расчету сети", .enabled = false},
    {.name = "Command5", .kind = K::Button, .x = 592, .y = 416, .w = 81, .h = 25,
     .caption = "Печать", .toolTip = "Печать результатов расчета сети", .enabled = false},
    {.name = "Command4", .kind = K::Button, .x = 680, .y = 416, .w = 81, .h = 25,
     .caption = "О программе", .toolTip = "Программный продукт"},
    {.name = "Command7", .kind = K::Button, .x = 800, .y = 416, .w = 85, .h = 25,
     .caption = "Выход", .toolTip = "выход из программы"},
});

// The inputs column by column, from the building down to the taps, then the
// precision and the steppers, the calculation, the band and the switches, the
// report, and the buttons of the bottom row. The four type lists stand one on
// another: only the one shown is reached.
constexpr auto kTabOrder = std::to_array<std::string_view>({
    "zep", "meg",
    "kabel", "CommScope", "Cavel", "Belden", "Medialink",
    "uroven",
    "OTV", "АО_1", "Command10", "Command11", "Command12",
    "T1", "T001", "OKRUG",
    "MAX_1", "MAX_0", "UR_1", "UR_0", "MIN_1", "MIN_0",
    "ld",
    "VHF_L", "UHF", "TERDEL", "Para",
    "Textout",
    "Command3", "Command4", "Command7",
});
// clang-format on

std::vector<ControlSpec> build() {
    // A reference, not a copy: the views stored below must point into the static strings, which
    // outlive this function.
    const Names& n = names();
    // The first array ends with Frame13 and also holds Frame8 and its progress bar, so the parents
    // of all rows generated below are already in the table. Form1 looks a parent up by name as it
    // creates each control and stops the program if it has not been created yet.
    std::vector<ControlSpec> t(kLeftColumnAndCalculation.begin(), kLeftColumnAndCalculation.end());

    // The per-floor rows, the top floor first; they lie over the progress bar.
    for (int f = kMaxFloors; f >= 1; --f) {
        // The top floor gets y = 64 and the one below it 64 + 24 = 88; floor 1 comes last, at 64 +
        // 24 * (kMaxFloors - 1).
        const int y = kTopRowY + kRowPitch * (kMaxFloors - f);
        // The name is stored as a view, so the characters behind it must live as long as the
        // table. These boxes take the focus by a click and are no tab stops. Form1 chains them
        // after the last tab stop laid out before them, which is Para, so Tab from a floor's box
        // goes on to Textout. Moving these rows within the table would change that.
        t.push_back({.name = ctlName(etBox(f)),
                     .kind = K::ValueBox,
                     .parent = "Frame8",
                     .x = 8,
                     .y = y,
                     .w = 41,
                     .h = 19,
                     // The first floor's tap box has always shown this cursor.
                     .cursor = f == 1 ? std::optional(Qt::SizeAllCursor) : std::nullopt});
        // Shares y with the box on its left. It starts 15 pixels after that box ends (8 + 41 = 49,
        // then 64) and ends at 64 + 89 = 153, level with the right edge of the progress bar behind
        // it. The tooltip is a view into names(); for f = 3 it reads "3-этаж".
        t.push_back({.name = ctlName(otvodBox(f)),
                     .kind = K::ValueBox,
                     .parent = "Frame8",
                     .x = 64,
                     .y = y,
                     .w = 89,
                     .h = 19,
                     .toolTip = n.floorTip[f]});
    }

    for (int i = 0; i < kDistributorInputs; ++i) {
        // Disabled and absent from the tab order. Being of kind Button, they are not gathered by
        // Form1's focus chain either, which takes in just the tab stops and the kinds focused by a
        // click.
        t.push_back({.name = n.distButton[i],
                     .kind = K::Button,
                     .parent = "Frame13",
                     .x = 8 + kDistributorPitch * i,
                     .y = 16,
                     .w = 25,
                     .h = 17,
                     .caption = kDistributorCaptions[i],
                     .enabled = false});
    }
    // Runs after the buttons so that the boxes lie over them: a button covers y 16 to 32 and its
    // box starts at 32, so the two share one pixel row, in which the box is on top.
    for (int i = 0; i < kDistributorInputs; ++i) {
        // The first input's box is lit.
        t.push_back({.name = n.distBox[i],
                     .kind = K::Lamp,
                     .parent = "Frame13",
                     .x = 8 + kDistributorPitch * i,
                     .y = 32,
                     .w = 25,
                     .h = 13,
                     .enabled = i != 0,
                     .back = i == 0 ? colors::kLampOn : colors::kMenu});
    }

    // Goes last, so that Command1 ends up above Frame13 and everything in it.
    t.insert(t.end(), kDistributorRestAndCommands.begin(), kDistributorRestAndCommands.end());
    return t;
}

}  // namespace

// The reference stays valid until the program ends, and so do the views in the rows, which callers
// may keep.
const std::vector<ControlSpec>& mainWindowLayout() {
    // Built on the first call, not at program start, and by one thread even if several call at
    // once. build() calls names() on the way, so the strings are complete before this table is and
    // are destroyed after it; the views never outlive them.
    static const std::vector<ControlSpec> table = build();
    return table;
}

// Gives a view of the constant array, without a copy. Each name must also be in the layout,
// because Form1 looks it up there and stops the program when it is missing. Disabled buttons such
// as Command5 and Command6 are left out, so enabling one in the layout calls for an entry here
// too.
std::span<const std::string_view> mainWindowTabOrder() {
    return kTabOrder;
}
