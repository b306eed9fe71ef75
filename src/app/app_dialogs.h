// The dialogs of the main window, made once, in this order, when the window
// opens, and reused by its commands.
#pragma once

#include "las/dataset_page.h"

class AboutDialog;
class HelpDialog;
class DatasetPickerDialog;
class RenameDialog;
class TemplatePickerDialog;
class wxWindow;

struct AppDialogs {
    explicit AppDialogs(wxWindow* frame);
    // The ones the dataset page's buttons open.
    DatasetDialogs ForDatasetPage() const;

    PartialLogDialog* partialLog;
    DatasetPickerDialog* lasList;
    TemplatePickerDialog* templateList;
    ColumnRenameDialog* columnRename;
    CalculatorDialog* calculator;
    ColumnDeleteDialog* columnDelete;
    RenameDialog* rename;
    AboutDialog* about;
    HelpDialog* help;
};
