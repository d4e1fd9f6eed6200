// Draws a month in the real window, as a person asks for it, and saves a
// picture of the window: velmaro_screenshot OUTPUT.png [YEAR MONTH].
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <string>

#include "application.h"
#include "native.h"
#include "pirella_f.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [YEAR MONTH]\n", argv[0]);
        return 2;
    }
    const std::string year = argc == 4 ? argv[2] : "2024";
    const std::string month = argc == 4 ? argv[3] : "2";

    QApplication application(argc, argv);
    using velmaro::toolkit::Application;
    Application.Initialize();
    Application.CreateForm(velmaro::Form1);
    velmaro::Form1->Show();
    QWidget* window = velmaro::toolkit::NativeWidget(*velmaro::Form1);
    if (!QTest::qWaitForWindowExposed(window)) return 1;

    // The year is typed and left, then the month typed: the same handlers run
    // as for a person at the keyboard.
    velmaro::YearEdit->SetFocus();
    velmaro::YearEdit->SetText(year);
    velmaro::MonthEdit->SetFocus();
    velmaro::MonthEdit->SetText(month);
    QTest::qWait(200);

    const bool saved = window->grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
    delete velmaro::Form1;
    velmaro::Form1 = nullptr;
    return saved ? 0 : 1;
}
