/*
 * Vets the names typed for columns and the deletion of a column. New and renamed columns share
 * CheckColumnName, which tests validity before looking for a clash; a refusal carries an empty
 * name beside its message.
 */
#include "las/column_name.h"

namespace {

// `typed` as a column name of `dataset` that column `renamed` (-1: none)
// may already hold.
NameCheck CheckColumnName(const LasData& dataset, const wxString& typed, int renamed)
{
    const wxString name = TypedColumnName(typed);
    if (!IsValidColumnName(name))
        return {{}, kInvalidColumnName, Severity::error};
    const int existing = dataset.FindColumn(name);
    // Renaming column 3 from "gr" to "GR" finds column 3 itself, which is no clash; with -1 each
    // match is one.
    if (existing >= 0 && existing != renamed)
        return {{}, kColumnNameTaken, Severity::information};
    return {name, {}, Severity::information};
}

} // namespace

NameCheck CheckNewColumnName(const LasData& dataset, const wxString& typed)
{
    return CheckColumnName(dataset, typed, -1);
}

NameCheck CheckColumnRename(const LasData& dataset, int column, const wxString& typed)
{
    if (column < 0 || column >= dataset.GetColumnCount())
        return {{}, kInvalidColumn, Severity::error};
    return CheckColumnName(dataset, typed, column);
}

wxString ColumnDeletionRefusal(const LasData& dataset, int column)
{
    // The count test keeps an empty dataset from being asked for its first name.
    if (column == 0 && dataset.GetColumnCount() > 0)
        return dataset.GetColumnName(0) + " is the depth of this dataset and cannot be deleted";
    return {};
}
