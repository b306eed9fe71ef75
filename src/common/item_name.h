// Names of datasets, templates and plots that come from files (a LAS WELL
// value, a template file's name, a line of a project's index or plot file).
#pragma once

#include <wx/string.h>

// The name with every control character (C0, DEL and C1) replaced by a
// blank. Index and plot files hold one name per line, so a line break inside
// a name would shift every name after it.
wxString ReplaceControlCharacters(const wxString& name);
