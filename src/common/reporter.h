// How core code tells the user something without knowing about windows: the
// caller passes a Reporter; the GUI shows a message box with the text and
// caption, tests and the command-line companion record or print it.
#pragma once

#include <functional>

#include <wx/itemid.h>
#include <wx/string.h>

using Reporter = std::function<void(const wxString& message, const wxString& caption)>;

// A node of the project tree as the core sees it: the tree control's opaque
// item id, without the window headers (wxTreeItemId converts to and from it).
using TreeNode = wxItemId<void*>;
