// Velmaro's entry block: start the application, build the main window, run
// the message loop until the window closes.
#include "application.h"
#include "pirella_f.h"

int main() {
    using velmaro::toolkit::Application;
    try {
        Application.Initialize();
        Application.CreateForm(velmaro::Form1);
        Application.Run();
    } catch (...) {
        // The window could not be built: say why, and do not start.
        Application.HandleException(nullptr);
        return 1;
    }
    return 0;
}
