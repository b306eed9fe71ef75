// A button showing a picture above its label.
#pragma once

#include <wx/string.h>

class wxButton;

// Puts the picture at `path` (any format the image handlers read, scaled to
// 32x32) above the label of `button`. A missing or unreadable file is
// reported through wxLog and leaves the button without a picture; answers
// whether the picture was set.
bool LoadButtonPicture(wxButton* button, const wxString& path);
