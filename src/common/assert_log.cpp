#include "common/assert_log.h"

#include <cstdio>

#include <wx/debug.h>

#include "common/unicode_text.h"

wxString AssertionLine(const wxString& file, int line, const wxString& func, const wxString& cond,
                       const wxString& msg)
{
    wxString text = wxString::Format("tovrel: toolkit assertion failed at %s:%d in %s: %s", file, line, func, cond);
    if (!msg.empty())
        text += " (" + msg + ")";
    return text;
}

namespace {

void LogAssertion(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    // A message quoting the unencodable character that caused it would
    // assert again on its way to UTF-8.
    wxString text = AssertionLine(file, line, func, cond, msg);
    ReplaceNonCharacters(text);
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
}

} // namespace

void LogAssertionsToStderr()
{
    wxSetAssertHandler(LogAssertion);
}
