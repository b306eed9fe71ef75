#pragma once

#include <wx/app.h>

// The application object: registers the image handlers and opens the main window.
class App : public wxApp {
public:
    bool OnInit() override;
    // A command that runs out of memory is told, and the program carries on.
    bool OnExceptionInMainLoop() override;
};

// The user's locale for everything but numbers: files always use a period.
void SetUserLocaleKeepingNumbers();
