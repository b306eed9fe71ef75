// The dialogs of the main window, made once, in this order, when the window
// opens (app_dialogs.cpp, beside the main window), and reused by the
// commands, which find them in their CommandContext.
#pragma once

class AboutDialog;
class CalculatorDialog;
class ColumnDeleteDialog;
class ColumnRenameDialog;
class DatasetPickerDialog;
class HelpDialog;
class PartialLogDialog;
class RenameDialog;
class TemplatePickerDialog;
class wxWindow;

struct AppDialogs {
    explicit AppDialogs(wxWindow* frame);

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
