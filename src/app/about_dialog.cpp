/*
 * Builds the About box entirely in its constructor: a framed picture on the left, a column of
 * title, description and credits on the right, and an OK button under a line. Nested sizers
 * compute the layout, the dialog is fitted to them, and only then is the picture loaded from disk
 * and put into its frame. A missing or unreadable picture leaves the frame empty and the rest of
 * the dialog unchanged.
 */
#include "app/about_dialog.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/program_files.h"

namespace {

// Relative path; ProgramFile turns it into the one that is opened.
const char* const kPicturePath = "Images/me.png";

const char* const kDescription =
    "Tovrel++ is built to help petroleum and geoscience engineers manage their "
    "well-log data: importing and exporting LAS files, keeping logs, plot templates "
    "and log plots together in one project, basic log calculation such as shale "
    "volume, porosity and water saturation, and log plotting with tracks, scales, "
    "grids and colour fills. Many thanks to the developers of wxWidgets and of the "
    "fparser function parser, on which this program is built, and to the engineers "
    "whose questions and well logs shaped it.";

const char* const kCredit = "Developed by the Tovrel++ development team";
const char* const kContact = "Contact: support@tovrel.example.org";

// When the named face isn't installed, the toolkit picks a substitute, with the swiss family as
// its hint.
wxFont Face(int points, bool underlined, const char* face)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, underlined,
                  face);
}

// The picture shipped beside the program, scaled to the 100 x 100 frame; an
// empty frame when the file is missing.
wxBitmap Picture()
{
    const wxString path = ProgramFile(kPicturePath);
    wxImage image;
    // Existence is tested first because LoadFile logs an error for a missing file. Loading also
    // needs a handler for the image format, which App::OnInit registers at startup.
    if (!wxFileExists(path) || !image.LoadFile(path) || !image.IsOk())
        return wxBitmap();
    // Scales both sides to 100 without keeping proportions, so a picture that isn't square is
    // stretched.
    return wxBitmap(image.Scale(100, 100, wxIMAGE_QUALITY_HIGH));
}

} // namespace

AboutDialog::AboutDialog(wxWindow* parent, wxWindowID id)
{
    // The base class was default-constructed, so the window exists only after Create; the child
    // controls below need it as their parent.
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "aboutDialog");

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The explicit size reserves the frame while there is no bitmap yet.
    auto* picture = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition,
                                       wxSize(100, 100), wxBORDER_STATIC, "aboutPicture");
    row->Add(picture, 0, wxTOP | wxBOTTOM | wxLEFT, 5);

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, wxID_ANY, "Tovrel++ 2011.1", wxDefaultPosition, wxDefaultSize,
                                   wxALIGN_CENTRE_HORIZONTAL, "titleText");
    title->SetBackgroundColour(wxColour(74, 126, 247));
    title->SetFont(Face(16, false, "Broadway"));
    column->Add(title, 0, wxALL | wxEXPAND, 5);

    // Read-only and without a vertical scrollbar, so a longer description needs a larger box to
    // stay visible.
    auto* description = new wxTextCtrl(
        this, wxID_ANY, kDescription, wxDefaultPosition, wxSize(400, 200),
        wxTE_MULTILINE | wxTE_READONLY | wxTE_CENTRE | wxTE_WORDWRAP | wxTE_NO_VSCROLL
            | wxFULL_REPAINT_ON_RESIZE,
        wxDefaultValidator, "descriptionText");
    description->SetFont(Face(10, false, "Courier New"));
    column->Add(description, 1, wxALL | wxEXPAND, 5);

    const wxColour creditColour(28, 13, 213);
    auto* credit = new wxStaticText(this, wxID_ANY, kCredit, wxDefaultPosition, wxDefaultSize,
                                    wxALIGN_CENTRE_HORIZONTAL, "creditText");
    credit->SetForegroundColour(creditColour);
    credit->SetFont(Face(11, true, "Californian FB"));
    column->Add(credit, 0, wxEXPAND, 0);
    auto* contact = new wxStaticText(this, wxID_ANY, kContact, wxDefaultPosition, wxDefaultSize,
                                     wxALIGN_CENTRE_HORIZONTAL, "contactText");
    contact->SetForegroundColour(creditColour);
    contact->SetFont(Face(11, false, "Californian FB"));
    column->Add(contact, 0, wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 5);
    row->Add(column, 1, wxALIGN_CENTER_VERTICAL, 0);
    top->Add(row, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                              "buttonLine"), 0, wxEXPAND, 0);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK));
    // Realize arranges the added buttons in the platform's order, so it has to follow the last
    // AddButton.
    buttons->Realize();
    top->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 5);

    // The dialog takes ownership of the whole sizer tree here.
    SetSizer(top);
    top->Fit(this);
    // Makes the fitted size the dialog's minimum as well.
    top->SetSizeHints(this);

    // Set after fitting, so the layout was computed from the reserved frame and not from the
    // picture.
    picture->SetBitmap(Picture());
}
