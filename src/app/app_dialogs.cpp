/*
 * Builds the reusable dialogs, each handed the main window, and keeps plain pointers that nothing
 * here deletes.
 */
#include "ui/app_dialogs.h"

#include "app/about_dialog.h"
#include "calc/calc_commands.h"
#include "calc/calculator_dialog.h"
#include "las/column_dialogs.h"
#include "las/dataset_picker_dialog.h"
#include "template/template_picker_dialog.h"
#include "las/partial_log_dialog.h"
#include "project/rename_dialog.h"
#include "ui/help_dialog.h"

AppDialogs::AppDialogs(wxWindow* frame)
    : partialLog(new PartialLogDialog(frame)), lasList(new DatasetPickerDialog(frame)),
      templateList(new TemplatePickerDialog(frame)), columnRename(new ColumnRenameDialog(frame)),
      calculator(new CalculatorDialog(frame)), columnDelete(new ColumnDeleteDialog(frame)),
      rename(new RenameDialog(frame)), about(new AboutDialog(frame)), help(new HelpDialog(frame))
{
    // Read once here, because the same calculator serves every opening and gathers its history
    // between them.
    calculator->LoadHistory(FormulaHistoryPath());
}
