#include "ui/button_picture.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

// Does the steps that can fail first, so the button changes only after the image has loaded.
bool LoadButtonPicture(wxButton* button, const wxString& path)
{
    if (!wxFileExists(path)) {
        wxLogError("Cannot find the picture %s.", path);
        return false;
    }
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_ANY))
        return false; // the image loader has reported it
    // Both sides become 32, so a picture that is not square is stretched.
    button->SetBitmap(wxBitmap(image.Scale(32, 32, wxIMAGE_QUALITY_NORMAL)), wxTOP);
    button->SetBitmapMargins(0, 0);
    return true;
}
