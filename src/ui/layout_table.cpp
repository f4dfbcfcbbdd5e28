#include "ui/layout_table.h"

#include <array>
#include <string>

namespace {

using K = Kind;
using F = FontRole;
constexpr bool kOff = false;

// Names and captions of the controls that repeat: kept alive for the table's views.
struct Names {
    std::array<std::string, 16> et, otvod, floorTip;
    std::array<std::string, 8> distButton, distBox;
};

const Names& names() {
    static const Names n = [] {
        Names r;
        for (int i = 1; i <= 15; ++i) {
            r.et[i] = "et_" + std::to_string(i);
            r.otvod[i] = "OTVOD_" + std::to_string(i);
            r.floorTip[i] = std::to_string(i) + "-этаж";
        }
        for (int i = 0; i < 8; ++i) {
            r.distButton[i] = "Frame13Button_" + std::to_string(i + 1);
            r.distBox[i] = "Frame13Box_" + std::to_string(i + 1);
        }
        return r;
    }();
    return n;
}

std::vector<ControlSpec> build() {
    const Names& n = names();
    std::vector<ControlSpec> t = {
        // Lies partly behind the panel "Каналов", which hides its caption.
        {"Label1", K::Label, "", 416, 216, 81, 33, "Label1", ""},

        {"Frame5", K::Panel, "", 16, 24, 209, 145, "Объект", "Объект сети"},
        {"Label3", K::Label, "Frame5", 88, 16, 0, 0, "Этажей", ""},
        {"zeptxt", K::ValueBox, "Frame5", 8, 32, 193, 23, "", "Колличество этажей", F::Echo},
        {"zep", K::ScrollBar, "Frame5", 8, 56, 193, 17, "", "", F::Standard, true, {}, 1, 15},
        {"Label5", K::Label, "Frame5", 48, 76, 0, 0, "Межэтажная высота", ""},
        {"megtxt", K::ValueBox, "Frame5", 8, 91, 193, 26, "", "Межэтажная высота в метрах",
         F::Echo},
        {"meg", K::ScrollBar, "Frame5", 8, 120, 193, 17, "", "", F::Standard, true, {}, 1, 20},

        {"Frame7", K::Panel, "", 16, 176, 209, 57, "Кабель", "Кабель сети"},
        {"kabel", K::Combo, "Frame7", 8, 24, 105, 0, "", "Марка кабеля", F::Echo},
        {"CommScope", K::Combo, "Frame7", 120, 24, 81, 0, "", "Тип кабеля", F::Echo},
        {"Cavel", K::LockedCombo, "Frame7", 120, 24, 81, 0, "", "Тип кабеля", F::Echo},
        {"Belden", K::Combo, "Frame7", 120, 24, 81, 0, "", "Тип кабеля", F::Echo},
        {"Medialink", K::Combo, "Frame7", 120, 24, 81, 0, "", "Тип кабеля", F::Echo},

        {"Frame6", K::Panel, "", 16, 240, 209, 89, "Усилитель", "Усилитель сети"},
        {"Label2", K::Label, "Frame6", 8, 24, 0, 0, "Выходной уровень Дб/мкв", ""},
        {"urovtxt", K::ValueBox, "Frame6", 8, 40, 193, 19, "", "Паспортный уровень усилителя",
         F::Echo},
        {"uroven", K::ScrollBar, "Frame6", 8, 64, 193, 17, "", "", F::Standard, true, {}, 90, 129},

        {"Frame1", K::Panel, "", 16, 336, 209, 113, "Ответвители", "Ответвители сети"},
        {"OTV", K::Combo, "Frame1", 8, 16, 193, 0, "", "Марка ответвителя", F::Echo},
        {"Label4", K::Label, "Frame1", 48, 48, 0, 0, "абонентские отводы", ""},
        // Each lamp frames its button by 4 pixels and lies behind it.
        {"IND_1", K::Lamp, "Frame1", 12, 68, 41, 33, "", ""},
        {"IND_2", K::Lamp, "Frame1", 60, 68, 41, 33, "", ""},
        {"IND_3", K::Lamp, "Frame1", 108, 68, 41, 33, "", ""},
        {"IND_4", K::Lamp, "Frame1", 156, 68, 41, 33, "", ""},
        {"АО_1", K::Button, "Frame1", 16, 72, 33, 25, "О-1", "Ответвитель на 1 отвод"},
        {"Command10", K::Button, "Frame1", 64, 72, 33, 25, "О-2", "Ответвитель на 2 отвода"},
        {"Command11", K::Button, "Frame1", 112, 72, 33, 25, "О-3", "Ответвитель на 3 отвода"},
        {"Command12", K::Button, "Frame1", 160, 72, 33, 25, "О-4", "Ответвитель на 4 отвода"},

        {"Frame8", K::Panel, "", 240, 24, 161, 425, "Сеть", "Показания расчета сети по этажам"},
        {"USTA", K::ValueBox, "Frame8", 8, 16, 145, 33, "",
         "Рукомендуемый  выходной уровень усилителя", F::Usta},
        // Behind the per-floor rows: seen where no row is shown and between the boxes.
        {"PROZ",
         K::ProgressBar,
         "Frame8",
         8,
         56,
         145,
         361,
         "",
         "Процесс  расчета сети",
         F::Standard,
         true,
         {},
         0,
         15},

        {"Frame11", K::Panel, "", 416, 24, 225, 81, "Рассчитать", "Рассчитать сеть"},
        {"ini_1", K::Lamp, "Frame11", 8, 24, 65, 13, "", "Индикатор включенного состояния"},
        {"ini_001", K::Lamp, "Frame11", 80, 24, 65, 13, "", "Индикатор включенного состояния"},
        {"OKRINI", K::Lamp, "Frame11", 152, 24, 65, 13, "", "Индикатор включенного состояния"},
        {"T1", K::Button, "Frame11", 8, 48, 65, 25, "=1", "Точность расчета 1"},
        {"T001", K::Button, "Frame11", 80, 48, 65, 25, "=0,01", "Точность расчета 0,01"},
        {"OKRUG", K::Button, "Frame11", 152, 48, 65, 25, "Округлить",
         "Округлить показания расчета"},

        {"Frame2", K::Panel, "", 416, 112, 61, 129, "Каналов", "Каналов число"},
        {"MAX_1", K::Button, "Frame2", 8, 24, 45, 29, "▲", "Увеличить канал", F::ArrowUp},
        {"NOM_1", K::ValueBox, "Frame2", 8, 56, 45, 29, "",
         "Колличество траслируемых через сеть каналов", F::Stepper},
        {"MAX_0", K::Button, "Frame2", 8, 92, 45, 28, "▼", "Уменьшить канал", F::ArrowDown},

        {"Frame4", K::Panel, "", 496, 112, 61, 129, "Уровень", "Уровень на абонентских отводах"},
        {"UR_1", K::Button, "Frame4", 8, 24, 45, 29, "▲", "Увеличить уровень", F::ArrowUp},
        {"URTXT", K::ValueBox, "Frame4", 8, 56, 45, 31, "", "Установленный интервал", F::Stepper},
        {"UR_0", K::Button, "Frame4", 8, 92, 45, 28, "▼", "Уменьшить уровень", F::ArrowDown},

        {"Frame3", K::Panel, "", 576, 112, 65, 129, "Разброс", "Отклонение от заданного"},
        {"MIN_1", K::Button, "Frame3", 8, 24, 45, 27, "▲", "", F::ArrowUp},
        {"MIN", K::ValueBox, "Frame3", 8, 56, 45, 31, "", "Разброс параметра", F::Stepper},
        {"MIN_0", K::Button, "Frame3", 8, 92, 45, 28, "▼", "Уменьшить разброс", F::ArrowDown},

        {"Command2", K::Button, "", 416, 248, 225, 33, "Спутниковая антенна", "", F::Standard,
         kOff},
        {"Command9", K::Button, "", 416, 288, 105, 57, "Видеодомофон", "", F::Standard, kOff},
        {"ld", K::WrapButton, "", 528, 288, 113, 57, "Расчет сети Вывод данных", "Расчет сети",
         F::StandardBold},
        {"Command15", K::Button, "", 416, 352, 225, 37, "Комплексный расчет сети ", "", F::Standard,
         kOff},

        {"Frame10", K::Panel, "", 656, 24, 233, 81, "Условия", "Условия сети"},
        {"KN_L", K::Lamp, "Frame10", 8, 24, 49, 13, "", ""},
        {"KN_U", K::Lamp, "Frame10", 64, 24, 49, 13, "", ""},
        {"TERIND", K::Lamp, "Frame10", 120, 24, 49, 13, "", ""},
        {"Parain", K::Lamp, "Frame10", 176, 24, 49, 13, "", ""},
        {"VHF_L", K::Button, "Frame10", 8, 48, 49, 25, "VHF", "Метровый диапазон"},
        {"UHF", K::Button, "Frame10", 64, 48, 49, 25, "UHF", "Дециметровый диапазон"},
        {"TERDEL", K::Button, "Frame10", 120, 48, 49, 25, "ТД", "Термирующий делитель"},
        {"Para", K::Button, "Frame10", 176, 48, 49, 25, "⇄", "вкл/выкл. режима сдвига", F::Para},

        {"Frame13", K::Panel, "", 656, 112, 233, 129, "Распределитель дома", "", F::Standard, kOff},
    };

    // The per-floor rows, floor 15 at the top; they lie over the progress bar.
    for (int f = 15; f >= 1; --f) {
        const int y = 64 + 24 * (15 - f);
        t.push_back({n.et[f], K::ValueBox, "Frame8", 8, y, 41, 19, "", ""});
        t.push_back({n.otvod[f], K::ValueBox, "Frame8", 64, y, 89, 19, "", n.floorTip[f]});
    }

    // The inert house distributor: a row of buttons, a row of boxes under them.
    constexpr std::array<std::string_view, 8> kDistCaptions{"1", "3", "2", "4", "5", "6", "7", "8"};
    for (int i = 0; i < 8; ++i) {
        t.push_back({n.distButton[i], K::Button, "Frame13", 8 + 27 * i, 16, 25, 17,
                     kDistCaptions[i], "", F::Standard, kOff});
    }
    for (int i = 0; i < 8; ++i) {
        t.push_back({n.distBox[i], K::Lamp, "Frame13", 8 + 27 * i, 32, 25, 13, "", "", F::Standard,
                     i != 0, i == 0 ? colors::kLampOn : colors::kMenu});
    }

    const std::vector<ControlSpec> rest = {
        {"Option1", K::OptionButton, "Frame13", 160, 48, 68, 17, "Экран", "", F::Standard, kOff},
        {"Option2", K::OptionButton, "Frame13", 160, 72, 68, 17, "Файл", "", F::Standard, kOff},
        {"Option3", K::OptionButton, "Frame13", 160, 96, 68, 17, "Массив", "", F::Standard, kOff},
        {"Command16", K::Button, "Frame13", 16, 96, 137, 25, "16-32 этажей", "", F::Standard, kOff},
        // Over the panel "Распределитель дома", right above its "16-32 этажей".
        {"Command1", K::Button, "", 672, 168, 137, 25, "1-15 этажей", "", F::Standard, kOff},

        {"Textout", K::ReportBox, "", 656, 248, 233, 141, "", "Окно информационное",
         F::StandardBold},

        {"Command3", K::Button, "", 416, 416, 81, 25, "Очистка", "Програмный сброс расчета"},
        {"Command6", K::Button, "", 504, 416, 81, 25, "Справка", "Помощь по расчету сети",
         F::Standard, kOff},
        {"Command5", K::Button, "", 592, 416, 81, 25, "Печать", "Печать результатов расчета сети",
         F::Standard, kOff},
        {"Command4", K::Button, "", 680, 416, 81, 25, "О программе", "Программный продукт"},
        {"Command7", K::Button, "", 800, 416, 85, 25, "Выход", "выход из программы"},
    };
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

}  // namespace

const std::vector<ControlSpec>& mainWindowLayout() {
    static const std::vector<ControlSpec> table = build();
    return table;
}
