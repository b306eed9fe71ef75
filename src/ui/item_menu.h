// The project tree's item menu pops up through this function rather than
// through PopupMenu directly: a pop-up menu runs a blocking loop of its own
// that the modal-dialog test hooks cannot answer, so window tests install a
// recorder here instead.
#pragma once

#include <functional>

#include <wx/gdicmn.h>

class wxMenu;
class wxWindow;

using MenuPopup = std::function<void(wxWindow* owner, wxMenu* menu, const wxPoint& at)>;

// Replaces how menus pop up; an empty function restores the toolkit's PopupMenu.
void SetMenuPopup(MenuPopup popup);
// Pops `menu` up over `owner` at `at` (client coordinates of `owner`).
void PopupItemMenu(wxWindow* owner, wxMenu* menu, const wxPoint& at);
