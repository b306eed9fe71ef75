#include "las/las_data.h"

void LasData::ReadLas(const wxString& path, const Reporter& report)
{
    (void)path;
    (void)report;
    loaded = true;
}
