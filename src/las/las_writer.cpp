#include "las/las_data.h"

bool LasData::WriteLas(const wxString& path) const
{
    (void)path;
    return false;
}
