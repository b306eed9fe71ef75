// Where the program finds the files it ships with and puts the files it
// writes for itself, wherever it was started from.
#pragma once

#include <wx/string.h>

// The run-time file `relative` (such as "Images/7.ico" or "Doc/Help.htm"):
// the working folder's copy when there is one, else the copy beside the
// program, else the installed copy in ../share/tovrel relative to the
// program's folder; when none exists, the working folder's path, so that a
// missing file is reported under the name the user expects.
wxString ProgramFile(const wxString& relative);

// The folder the program writes its own files to (the formula history, the
// temporary folder "Temp"): the working folder when it is writable, else the
// user's data folder (wxStandardPaths::GetUserDataDir). It may not exist yet.
wxString ProgramWriteFolder();

// `relative` inside ProgramWriteFolder(): the same path for reading and for
// writing.
wxString ProgramWrittenFile(const wxString& relative);

// Makes the folder that holds `path`, and its parents, when missing; answers
// whether it is there.
bool MakeFolderFor(const wxString& path);
