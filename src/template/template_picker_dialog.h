// The picker of one template of the project.
#pragma once

#include "ui/name_picker_dialog.h"

class TemplatePickerDialog : public NamePickerDialog {
public:
    explicit TemplatePickerDialog(wxWindow* parent) : NamePickerDialog(parent, "Template data          ") {}
};
