#pragma once

#include <wx/app.h>

#include "las/curve_families.h"

class MainFrame;

// The application object: registers the image handlers, opens the main
// window and loads the program's curve families for it.
class App : public wxApp {
public:
    bool OnInit() override;
    // A command that runs out of memory is told, and the program carries on.
    bool OnExceptionInMainLoop() override;

private:
    CurveFamilies families_; // read once at start; the main window binds through them
};

// The user's locale for everything but numbers: files always use a period.
void SetUserLocaleKeepingNumbers();

// At start, once the main window is shown: reads the program's curve
// families into `families` (LoadProgramCurveFamilies), every problem of the
// shipped or the user's family file told in a message box over `frame`, and
// hands them to the window. `families` must outlive the window.
void LoadCurveFamiliesFor(MainFrame& frame, CurveFamilies& families);
