#include "common/item_name.h"

namespace {

bool IsControl(wxUniChar c)
{
    const auto code = c.GetValue();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

} // namespace

wxString ReplaceControlCharacters(const wxString& name)
{
    wxString clean(name);
    for (auto it = clean.begin(); it != clean.end(); ++it) {
        if (IsControl(*it))
            *it = ' ';
    }
    return clean;
}
