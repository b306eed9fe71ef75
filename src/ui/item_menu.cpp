/*
 * Pops up a menu through the installed replacement when there is one, otherwise through the owner
 * window's own PopupMenu.
 */
#include "ui/item_menu.h"

#include <wx/menu.h>
#include <wx/window.h>

namespace {
MenuPopup& Popup()
{
    static MenuPopup popup;
    return popup;
}
} // namespace

void SetMenuPopup(MenuPopup popup)
{
    Popup() = std::move(popup);
}

void PopupItemMenu(wxWindow* owner, wxMenu* menu, const wxPoint& at)
{
    if (Popup())
        Popup()(owner, menu, at);
    else
        owner->PopupMenu(menu, at);
}
