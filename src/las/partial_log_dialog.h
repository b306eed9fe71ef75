// Asks which rows and columns of the shown dataset make a partial log, and
// its name. Row numbers are 1-based: row 1 is the first value of a column.
// The rows can also be given as depths, each taken to its nearest row.
#pragma once

#include <vector>

#include <wx/dialog.h>

class wxCheckListBox;
class wxSpinCtrl;
class wxTextCtrl;

class PartialLogDialog : public wxDialog {
public:
    explicit PartialLogDialog(wxWindow* parent, wxWindowID id = wxID_ANY);

    void SetLogName(const wxString& name);
    // Lists the names in order, none ticked.
    void SetColumns(const std::vector<wxString>& columnNames);
    // The depth of each row (the dataset's first column) and its null value:
    // the depth boxes show the depths of the chosen rows.
    void SetDepths(std::vector<double> depths, double nullValue, const wxString& unit);
    void SetLastRow(int row);
    wxString GetLogName() const;
    // First Row is never set by the program: it keeps what the user gave last.
    int GetFirstRow() const;
    int GetLastRow() const;
    // The ticked names, in list order.
    std::vector<wxString> GetTickedColumns() const;

private:
    // A row chosen: its depth shows in the depth box beside it.
    void ShowDepthOf(wxSpinCtrl* row, wxTextCtrl* depth);
    // A depth typed: the row spin takes the nearest row.
    void TakeNearestRow(wxTextCtrl* depth, wxSpinCtrl* row);

    wxTextCtrl* name_ = nullptr;
    wxSpinCtrl* firstRow_ = nullptr;
    wxSpinCtrl* lastRow_ = nullptr;
    wxTextCtrl* fromDepth_ = nullptr;
    wxTextCtrl* toDepth_ = nullptr;
    wxCheckListBox* columns_ = nullptr;
    std::vector<double> depths_;
    double nullValue_ = 0;
};
