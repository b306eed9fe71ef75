/*
 * Gives a test a temporary folder of its own for one named file, which is written and read as raw
 * bytes, and removes the folder with all its contents when the object goes.
 */
#include "las_test_util.h"

#include <fstream>
#include <sstream>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

ScratchFile::ScratchFile(const char* name)
{
    folder_ = wxFileName::CreateTempFileName("tovrel-las");
    // CreateTempFileName reserves the name by creating an empty file, which must go before a
    // folder can take that name.
    wxRemoveFile(folder_);
    wxMkdir(folder_);
    path_ = folder_ + "/" + name;
}

ScratchFile::~ScratchFile()
{
    wxFileName::Rmdir(folder_, wxPATH_RMDIR_RECURSIVE);
}

void ScratchFile::Write(const std::string& bytes) const
{
    std::ofstream(path_.fn_str(), std::ios::binary) << bytes;
}

std::string ScratchFile::Read() const
{
    std::ifstream in(path_.fn_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string ManyCurvesLas(int curves, int rows)
{
    std::string text = "~V\nVERS. 2.0 :\n~W\nWELL. BIG :\n~C\n";
    for (int i = 0; i < curves; ++i)
        text += "a.:\n";
    text += "~A\n";
    for (int i = 0; i < rows; ++i)
        text += "1\n";
    return text;
}
