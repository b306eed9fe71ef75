// The page the main window shows when no item is: the program's greeting.
#pragma once

class wxPanel;
class wxWindow;

wxPanel* MakeWelcomePage(wxWindow* parent);
