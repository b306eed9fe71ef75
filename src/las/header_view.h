// The header view of the dataset page: the ~Version, ~Well, ~Curve and
// ~Parameter sections as tables of mnemonic, unit, value and description,
// ~Other as text. Units, values and descriptions are edited in place and go
// into the project's dataset; an edit that would break its LAS line is
// refused with a message naming the field.
#pragma once

#include <array>
#include <vector>

#include <wx/scrolwin.h>

class LasData;
class Workspace;
class wxGrid;
class wxGridEvent;
class wxTextCtrl;

class HeaderView : public wxScrolledWindow {
public:
    HeaderView(wxWindow* parent, Workspace& workspace);

    // Shows the header of `dataset`; edits go to the project's shown dataset.
    void ShowHeader(const LasData& dataset);

private:
    // One row of a table: the index of its entry in the dataset's header, or
    // for ~Curve the column whose line it shows.
    struct Row {
        int entry = -1;
        int column = -1;
    };
    static constexpr int kTables = 4; // ~Version, ~Well, ~Curve, ~Parameter

    void OnCellChanging(wxGridEvent& event, int table);

    Workspace& workspace_;
    std::array<wxGrid*, kTables> tables_{};
    std::array<std::vector<Row>, kTables> rows_;
    wxTextCtrl* otherText_ = nullptr;
};
