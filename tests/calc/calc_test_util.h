// Helpers for the calculator's window tests.
#pragma once

#include <functional>
#include <string>

#include <wx/ffile.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "calc/calculator_dialog.h"
#include "gui_test.h"
#include "las/las_data.h"

// The main window's one calculator (several dialogs share the name "id").
inline dlgCalculator* Calculator(wxWindow* frame)
{
    for (wxWindow* child : frame->GetChildren())
        if (auto* calculator = dynamic_cast<dlgCalculator*>(child))
            return calculator;
    ADD_FAILURE() << "no calculator dialog";
    return nullptr;
}

// Answers the calculator's modal run with what `act` does and returns.
class ExpectCalculator : public wxExpectModalBase<dlgCalculator, ExpectCalculator> {
public:
    explicit ExpectCalculator(std::function<int(dlgCalculator*)> act) : act_(std::move(act)) {}

protected:
    int OnInvoked(dlgCalculator* dialog) const override { return act_(dialog); }

private:
    std::function<int(dlgCalculator*)> act_;
};

// Answers a message box, recording its message and caption.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
public:
    ExpectMessage(int answer, wxString* message, wxString* caption)
        : answer_(answer), message_(message), caption_(caption) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        *message_ = dialog->GetMessage();
        *caption_ = dialog->GetCaption();
        return answer_;
    }

private:
    int answer_;
    wxString* message_;
    wxString* caption_;
};

// DEPT, GR and RHOB, four rows, a null gamma-ray sample in the second.
inline LasData ThreeLogs()
{
    LasData dataset;
    dataset.name = "WELL-1";
    const std::pair<const char*, std::vector<double>> columns[] = {
        {"DEPT", {1000.0, 1000.5, 1001.0, 1001.5}},
        {"GR", {50.0, -999.25, 120.0, 100.0}},
        {"RHOB", {2.65, 2.3, 2.0, 2.45}}};
    for (const auto& [name, values] : columns) {
        dataset.AddColumn(name);
        dataset.SetColumnValues(dataset.GetColumnCount() - 1, values);
    }
    return dataset;
}

inline std::string FileBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return "<missing>";
    std::string bytes(file.Length(), '\0');
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

inline void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}
