// A log plot item: names, by position in the project's lists, which dataset
// is drawn with which template. Holds no drawing data of its own.
#pragma once

#include <wx/string.h>

#include "common/item_id.h"

struct LogPlot {
    int datasetIndex = -1;   // -1: no dataset bound
    int templateIndex = -1;  // -1: no template bound
    ItemId id = ItemId::None;
    wxString name;

    const wxString& GetName() const { return name; }
    void SetName(const wxString& newName) { name = newName; }
    ItemId GetId() const { return id; }
    void SetId(ItemId newId) { id = newId; }
};
