/*
 * Builds the greeting panel, a child of the given parent, which destroys it.
 */
#include "app/welcome_page.h"

#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxPanel* MakeWelcomePage(wxWindow* parent)
{
    auto* page = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "welcomePage");
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    auto* welcome = new wxStaticText(page, wxID_ANY, "Welcome to Tovrel++ 2011.1", wxDefaultPosition, wxDefaultSize,
                                     wxALIGN_CENTRE_HORIZONTAL, "welcomeText");
    welcome->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT));
    welcome->SetFont(wxFont(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Californian FB"));
    // Proportion 1 stretches the text across the page's width, which is what lets its centred
    // style take effect; the top alignment keeps it from being stretched downwards.
    box->Add(welcome, 1, wxALL | wxALIGN_TOP, 5);
    page->SetSizer(box);
    box->Fit(page);
    box->SetSizeHints(page);
    return page;
}
