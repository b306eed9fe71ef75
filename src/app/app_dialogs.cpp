#include "app/app_dialogs.h"

#include "app/about_dialog.h"
#include "calc/calc_commands.h"
#include "calc/calculator_dialog.h"
#include "las/column_dialogs.h"
#include "las/las_list_dialog.h"
#include "las/partial_log_dialog.h"
#include "project/rename_dialog.h"
#include "ui/help_dialog.h"

AppDialogs::AppDialogs(wxWindow* frame)
    : partialLog(new dlgPartialLog(frame)), lasList(new dlgLasList(frame)),
      templateList(new dlgTemplateList(frame)), columnRename(new dlgLasColumnRename(frame)),
      calculator(new dlgCalculator(frame)), columnDelete(new dlgLasColumnDelete(frame)),
      rename(new dlgRenameTree(frame)), about(new dlgAboutMe(frame)), help(new dlgHelp(frame))
{
    calculator->LoadHistory(FormulaHistoryPath());
}

DatasetDialogs AppDialogs::ForDatasetPage() const
{
    return DatasetDialogs{columnRename, columnDelete, partialLog, calculator};
}
