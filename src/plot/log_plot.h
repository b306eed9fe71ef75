// A log plot item: names, by item id, which dataset of the project is drawn
// with which template. Holds no drawing data of its own.
#pragma once

#include <wx/string.h>

#include "common/item_id.h"

struct LogPlot {
    ItemId dataset = ItemId::None;      // None: no dataset bound
    ItemId plotTemplate = ItemId::None; // None: no template bound
    ItemId id = ItemId::None;
    wxString name;

    const wxString& GetName() const { return name; }
    void SetName(const wxString& newName) { name = newName; }
    ItemId GetId() const { return id; }
    void SetId(ItemId newId) { id = newId; }
};
