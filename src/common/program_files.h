// Where the program finds the files it ships with and puts the files it
// writes for itself, wherever it was started from. It writes nothing into
// the working folder unasked: its own data goes to the user's data folder,
// its scratch work to the system's temporary folder.
#pragma once

#include <wx/string.h>

// The run-time file `relative` (such as "Images/7.ico" or "Doc/Help.htm"):
// the working folder's copy when there is one, else the copy beside the
// program, else the installed copy in ../share/tovrel relative to the
// program's folder; when none exists, the working folder's path, so that a
// missing file is reported under the name the user expects.
wxString ProgramFile(const wxString& relative);

// The user's data folder for this program (wxStandardPaths'
// GetUserDataDir, ~/.Tovrel++ or the like), created when missing; empty
// when it cannot be made (a file written there then says why it failed).
wxString ProgramDataFolder();

// The formula history file, in the user's data folder. A history left by
// earlier versions in "Data/formula.Tovrel++" of the working folder is moved
// there the first time, when the new place has none yet.
wxString FormulaHistoryFile();

// The system's temporary folder, where the program makes its private
// folders (named with kTemporaryPrefix).
wxString ProgramTemporaryFolder();
inline const char* const kTemporaryPrefix = "tovrel-work-";

// Removes the files and folders directly in `folder` named `prefix` and six
// more characters (as mkstemp and mkdtemp name them) that were last changed
// more than a day ago: what a killed save or open of this program left
// behind. Quiet: what cannot be removed stays.
void RemoveStaleTemporaries(const wxString& folder, const wxString& prefix);

// At start: removes what killed runs left more than a day ago, the private
// folders in the system's temporary folder and the "Temp/Temp<n>" folders
// earlier versions made in the working folder (and "Temp" once empty).
void RemoveStaleProgramFiles();

// Makes the folder that holds `path`, and its parents, when missing; answers
// whether it is there.
bool MakeFolderFor(const wxString& path);
