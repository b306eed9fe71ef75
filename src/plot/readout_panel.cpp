/*
 * Builds the panel's controls and keeps them in step with the ReadoutTable last shown. A new table
 * is compared with table_, which mirrors what the list holds: a different header rebuilds the
 * columns, different curves or colours rebuild the rows, and otherwise single cells are rewritten.
 * Copying takes its text from that same mirror, not from the controls.
 */
#include "plot/readout_panel.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/message_box_reporter.h"

namespace {

// "Depth: 1234.5 M", or the interval's top, base and thickness, one a line.
wxString PlaceText(const ReadoutTable& table)
{
    // Cells 1200, 1250, 50 and M give three lines, each ending in M; the unit alone gives an empty
    // text.
    wxString text;
    const std::size_t count = std::min(table.placeHeader.size(), table.place.size());
    if (count == 0)
        return text;
    const wxString& unit = table.place[count - 1]; // the last cell is the depth unit
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (!text.empty())
            text += '\n';
        text += table.placeHeader[i] + ": " + table.place[i] + (unit.empty() ? "" : " " + unit);
    }
    return text;
}

wxColour TextColour(const wxString& colour)
{
    const wxColour parsed(colour);
    return parsed.IsOk() ? parsed : *wxBLACK;
}

} // namespace

ReadoutPanel::ReadoutPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "readoutPanel")
{
    auto* box = new wxBoxSizer(wxVERTICAL);
    placeText_ = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE,
                                  "readoutPlaceText");
    // Room for the three lines of an interval, so the list does not jump.
    placeText_->SetFont(placeText_->GetFont().Bold());
    placeText_->SetMinSize(wxSize(-1, 3 * GetCharHeight() + 4));
    box->Add(placeText_, 0, wxALL | wxEXPAND, 5);
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(200, 200), wxLC_REPORT | wxLC_HRULES,
                           wxDefaultValidator, "readoutList");
    box->Add(list_, 1, wxLEFT | wxRIGHT | wxEXPAND, 5);
    showAllCurves_ = new wxCheckBox(this, wxID_ANY, "Show all curves", wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "showAllCurvesCheckBox");
    box->Add(showAllCurves_, 0, wxALL, 5);
    copyButton_ = new wxButton(this, wxID_ANY, "Copy", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               "copyButton");
    box->Add(copyButton_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(box);
    // Uses the label, the list and the button, so it has to come after all three are made.
    Clear();

    showAllCurves_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        if (curvesListener_)
            curvesListener_();
    });
    copyButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CopyTable(); });
}

bool ReadoutPanel::ShowsAllCurves() const
{
    return showAllCurves_->GetValue();
}

void ReadoutPanel::Clear()
{
    // With table_ emptied, the next table that has a header differs from it, so ShowTable builds
    // its columns afresh.
    table_ = ReadoutTable();
    placeText_->SetLabel("");
    list_->DeleteAllItems();
    copyButton_->Enable(false);
}

void ReadoutPanel::ShowTable(const ReadoutTable& table)
{
    const wxString place = PlaceText(table);
    if (placeText_->GetLabel() != place)
        placeText_->SetLabel(place);
    // Order matters from here: ShowColumns and ShowRows work against the old table_, FitColumns
    // measures the new one, so the assignment stands between them.
    const bool newColumns = table.curveHeader != table_.curveHeader;
    if (newColumns)
        ShowColumns(table.curveHeader);
    const bool newRows = ShowRows(table);
    table_ = table;
    if (newColumns || newRows)
        FitColumns();
    copyButton_->Enable(true);
}

// Each column as wide as its header and texts; the values that follow the
// cursor at least as wide as a usual reading, so that column seldom
// widens while the cursor moves.
void ReadoutPanel::FitColumns()
{
    const int number = list_->GetTextExtent("-8888.888").x;
    int total = 0;
    for (std::size_t column = 0; column < table_.curveHeader.size(); ++column) {
        const bool followsCursor = table_.curveHeader[column] == "Value";
        int width = std::max(list_->GetTextExtent(table_.curveHeader[column]).x, followsCursor ? number : 0);
        for (const std::vector<wxString>& row : table_.curveRows)
            width = std::max(width, list_->GetTextExtent(row[column]).x);
        list_->SetColumnWidth(long(column), width + ColumnPadding());
        total += width + ColumnPadding();
    }
    // The list's border, its scrollbar and the panel's margins.
    wantedWidth_ = total + FromDIP(40);
}

int ReadoutPanel::ColumnPadding() const
{
    return FromDIP(12);
}

void ReadoutPanel::ShowColumns(const std::vector<wxString>& header)
{
    // ClearAll drops the items too, so the remembered rows go with them; ShowRows then finds a
    // different count for a table with rows and fills the list again.
    list_->ClearAll();
    table_.curveRows.clear();
    for (std::size_t i = 0; i < header.size(); ++i) {
        // A single column counts as the name, not the unit. ShowTable runs FitColumns afterwards,
        // which replaces these starting widths.
        const bool name = i == 0, unit = i + 1 == header.size();
        list_->InsertColumn(long(i), header[i], name ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_RIGHT,
                            FromDIP(name ? 70 : unit ? 50 : 75));
    }
}

bool ReadoutPanel::ShowRows(const ReadoutTable& table)
{
    const long columns = list_->GetColumnCount();
    // The row counts are compared first: when they differ, the loop below never starts, so table_
    // is not indexed past its rows. Each row needs at least its first cell, which tells the curves
    // apart.
    bool newRows = table.curveRows.size() != table_.curveRows.size() || table.colours != table_.colours;
    for (std::size_t row = 0; !newRows && row < table.curveRows.size(); ++row)
        newRows = table.curveRows[row].front() != table_.curveRows[row].front();
    if (newRows) {
        list_->DeleteAllItems();
        // Emptying the remembered rows makes `same` false for each cell below, so the blank new
        // items are filled completely.
        table_.curveRows.clear();
        for (std::size_t row = 0; row < table.curveRows.size(); ++row) {
            list_->InsertItem(long(row), "");
            list_->SetItemTextColour(long(row), TextColour(table.colours[row]));
        }
    }
    for (std::size_t row = 0; row < table.curveRows.size(); ++row)
        for (long column = 0; column < columns && column < long(table.curveRows[row].size()); ++column) {
            const wxString& text = table.curveRows[row][column];
            const bool same = row < table_.curveRows.size() && table_.curveRows[row][column] == text;
            if (same)
                continue;
            list_->SetItem(long(row), int(column), text);
            // A reading longer than its column widens it.
            const int width = list_->GetTextExtent(text).x + ColumnPadding();
            // After new rows FitColumns measures everything anyway. Otherwise the column and
            // wantedWidth_ grow by the same amount: 75 to 82 adds 7 to both, and shorter readings
            // do not narrow the column again.
            if (!newRows && width > list_->GetColumnWidth(column)) {
                wantedWidth_ += width - list_->GetColumnWidth(column);
                list_->SetColumnWidth(column, width);
            }
        }
    return newRows;
}

void ReadoutPanel::CopyTable()
{
    // After Clear there is no header, and the clipboard keeps what it had.
    if (table_.curveHeader.empty())
        return;
    wxClipboardLocker clipboard;
    if (!clipboard) {
        ShowReport(this, Severity::error, "The clipboard cannot be opened: nothing was copied.");
        return;
    }
    // The clipboard takes ownership of the data object; the locker closes the clipboard on return.
    wxTheClipboard->SetData(new wxTextDataObject(ReadoutAsTabSeparated(table_)));
}
