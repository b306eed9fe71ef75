// Small datasets made in code.
#pragma once

#include <utility>
#include <vector>

#include "las/las_data.h"

// Columns by name with their values, in order.
using NamedColumns = std::vector<std::pair<wxString, std::vector<double>>>;

// A loaded dataset with the given columns and values.
inline LasData MakeDataset(const wxString& name, const NamedColumns& columns)
{
    LasData dataset;
    dataset.SetName(name);
    for (const auto& [columnName, values] : columns) {
        dataset.AddColumn(columnName);
        dataset.SetColumnValues(dataset.GetColumnCount() - 1, values);
    }
    dataset.SetLoaded(true);
    return dataset;
}

// Adds header entries, given in section order, after those the dataset has.
inline void AddHeaderEntries(LasData& dataset, const std::vector<LasHeaderEntry>& entries)
{
    for (const LasHeaderEntry& entry : entries)
        dataset.InsertHeaderEntry(entry);
}

// Values 1, 2, ..., rows times `scale`: a row's value is its 1-based row number.
inline std::vector<double> RowNumbers(int rows, double scale = 1.0)
{
    std::vector<double> values(rows);
    for (int i = 0; i < rows; ++i)
        values[i] = (i + 1) * scale;
    return values;
}
