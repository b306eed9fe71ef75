// The picker of one dataset of the project.
#pragma once

#include "ui/name_picker_dialog.h"

class DatasetPickerDialog : public NamePickerDialog {
public:
    explicit DatasetPickerDialog(wxWindow* parent) : NamePickerDialog(parent, "Las Data               ") {}
};
