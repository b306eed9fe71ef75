/*
 * Fills four grids and a text box from a dataset's header and writes accepted cell edits back into
 * the dataset the workspace shows. ShowHeader rebuilds the grids and records, for each grid row,
 * where its line lives; OnCellChanging uses that record to find the line behind an edited cell. An
 * accepted edit is stored and marked as a change, then a deferred ShowHeader repaints the view
 * from the stored state. The recorded positions hold only while header entries and columns keep
 * their places, so code that inserts or removes either must call ShowHeader before the next edit.
 */
#include "las/header_view.h"

#include <algorithm>

#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include "las/las_header_edit.h"
#include "ui/workspace.h"
#include "ui/message_box_reporter.h"

namespace {

constexpr int kMnemonicCol = 0;

// The position in this array is also the index into tables_ and rows_ and the table number given
// to OnCellChanging, so its length must match kTables.
const struct {
    LasSection section;
    const char* title;
    const char* tableName;
} kSections[] = {{LasSection::Version, "~Version", "versionTable"},
                 {LasSection::Well, "~Well", "wellTable"},
                 {LasSection::Curve, "~Curve", "curveTable"},
                 {LasSection::Parameter, "~Parameter", "parameterTable"}};

// Grid columns 1 to 3 are the editable fields.
HeaderField FieldOf(int col)
{
    // Anything but 1 and 2 falls to Description, so the caller has to turn away column 0 and
    // columns past 3 first.
    return col == 1 ? HeaderField::Unit : col == 2 ? HeaderField::Value : HeaderField::Description;
}

wxString FieldText(const LasHeaderEntry& entry, int col)
{
    switch (col) {
    case 0: return entry.mnemonic;
    case 1: return entry.unit;
    case 2: return entry.value;
    default: return entry.description;
    }
}

// An ~Other line as the file holds it.
wxString OtherLine(const LasHeaderEntry& entry)
{
    // A line with only a description is shown without delimiters. With mnemonic A, unit B, value C
    // and description D the result is "A.B C : D".
    if (entry.mnemonic.empty() && entry.unit.empty() && entry.value.empty())
        return entry.description;
    return entry.mnemonic + "." + entry.unit + " " + entry.value + " : " + entry.description;
}

wxStaticText* Heading(wxWindow* parent, const char* title)
{
    // Bold through markup: a bold font set after creation keeps the width of
    // the plain text, which cuts the last letter.
    auto* text = new wxStaticText(parent, wxID_ANY, wxString());
    text->SetLabelMarkup(wxString("<b>") + title + "</b>");
    return text;
}

} // namespace

HeaderView::HeaderView(wxWindow* parent, Workspace& workspace)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL,
                       "headerView"),
      workspace_(workspace)
{
    auto* box = new wxBoxSizer(wxVERTICAL);
    for (int t = 0; t < kTables; ++t) {
        box->Add(Heading(this, kSections[t].title), 0, wxLEFT | wxTOP, 5);
        wxGrid* table = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS,
                                   kSections[t].tableName);
        table->CreateGrid(0, 4);
        const char* labels[] = {"Mnemonic", "Unit", "Value", "Description"};
        for (int c = 0; c < 4; ++c)
            table->SetColLabelValue(c, labels[c]);
        table->HideRowLabels();
        auto* readOnly = new wxGridCellAttr;
        readOnly->SetReadOnly();
        table->SetColAttr(kMnemonicCol, readOnly);
        // The table number is captured by value, so one handler serves all four grids and knows
        // which rows_ list belongs to the event.
        table->Bind(wxEVT_GRID_CELL_CHANGING, [this, t](wxGridEvent& event) { OnCellChanging(event, t); });
        tables_[t] = table;
        box->Add(table, 0, wxALL, 5);
    }
    box->Add(Heading(this, "~Other"), 0, wxLEFT | wxTOP, 5);
    otherText_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(-1, 80),
                                wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, "otherText");
    box->Add(otherText_, 0, wxALL | wxEXPAND, 5);
    SetSizer(box);
    SetScrollRate(10, 10);
}

void HeaderView::ShowHeader(const LasData& dataset)
{
    // Holds back repainting until the function returns, so the emptied and half-filled grids are
    // not seen.
    wxWindowUpdateLocker frozen(this);
    for (int t = 0; t < kTables; ++t) {
        std::vector<Row>& rows = rows_[t];
        rows.clear();
        // Curve rows come from the columns, not from the header entries, so a column without a
        // ~Curve entry still gets a row that can be edited.
        if (kSections[t].section == LasSection::Curve) {
            for (int c = 0; c < dataset.GetColumnCount(); ++c)
                rows.push_back({dataset.CurveEntryOf(c), c});
        } else {
            for (std::size_t i = 0; i < dataset.GetHeader().size(); ++i) {
                if (dataset.GetHeader()[i].section == kSections[t].section)
                    rows.push_back({static_cast<int>(i), -1});
            }
        }
        wxGrid* table = tables_[t];
        if (table->GetNumberRows() > 0)
            table->DeleteRows(0, table->GetNumberRows());
        if (!rows.empty())
            table->AppendRows(static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const LasHeaderEntry entry =
                rows[r].column >= 0 ? dataset.CurveLine(rows[r].column) : dataset.GetHeader()[rows[r].entry];
            for (int c = 0; c < 4; ++c)
                table->SetCellValue(static_cast<int>(r), c, FieldText(entry, c));
            // The file writes these values from the data: shown, not edited.
            const bool fromData = IsValueFromData(entry);
            // Column 2 is the value. The lock and the colour are both set for either outcome, so
            // they follow the entry now in the row.
            table->SetReadOnly(static_cast<int>(r), 2, fromData);
            table->SetCellBackgroundColour(static_cast<int>(r), 2,
                                           fromData ? *wxLIGHT_GREY : table->GetDefaultCellBackgroundColour());
        }
        table->AutoSizeColumns(false);
        // Sizing to the contents would leave a column of short descriptions too narrow to type in,
        // hence the floor of 300 pixels.
        table->SetColSize(3, std::max(table->GetColSize(3), 300));
    }
    wxString other;
    for (const LasHeaderEntry& entry : dataset.GetHeader()) {
        if (entry.section == LasSection::Other)
            other += (other.empty() ? "" : "\n") + OtherLine(entry);
    }
    // ChangeValue, unlike SetValue, sends no text event.
    otherText_->ChangeValue(other);
    // The grids have new sizes by now: the sizer places them again first, then the scrolled area
    // is fitted to the result.
    GetSizer()->Layout();
    FitInside();
}

void HeaderView::OnCellChanging(wxGridEvent& event, int table)
{
    const int r = event.GetRow();
    const int col = event.GetCol();
    LasData* dataset = workspace_.ShownDataset();
    // Without a dataset, a recorded row or an editable column there is nowhere to store the text;
    // the veto makes the grid keep the old one.
    if (dataset == nullptr || r < 0 || r >= static_cast<int>(rows_[table].size()) || col < 1 || col > 3) {
        event.Veto();
        return;
    }
    const Row row = rows_[table][r];
    // Works on a copy, so a refused edit leaves the dataset untouched.
    LasHeaderEntry entry = row.column >= 0 ? dataset->CurveLine(row.column) : dataset->GetHeader()[row.entry];
    const HeaderField field = FieldOf(col);
    const wxString refusal = HeaderEditRefusal(entry, field, event.GetString());
    if (!refusal.empty()) {
        event.Veto();
        ShowReport(wxGetTopLevelParent(this), Severity::error, refusal);
        return;
    }
    SetHeaderField(entry, field, event.GetString());
    // A curve row has no entry index (it is -1) and goes by its column; SetCurveLine adds the
    // ~Curve entry if there is none yet.
    if (row.column >= 0)
        dataset->SetCurveLine(row.column, entry);
    else
        dataset->SetHeaderEntry(row.entry, entry);
    workspace_.MarkChanged();
    // Once the grid has taken the typed text: show the field as stored
    // (trimmed), and the entries where they are now (a computed column's
    // first ~Curve line moves the later sections down one place).
    CallAfter([this] {
        // This runs later from the event loop, so the dataset is asked for again instead of
        // keeping the pointer from above.
        if (const LasData* shown = workspace_.ShownDataset())
            ShowHeader(*shown);
    });
}
