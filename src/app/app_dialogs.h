// The dialogs of the main window, made once, in this order, when the window
// opens, and reused by its commands.
#pragma once

#include "las/dataset_page.h"

class dlgAboutMe;
class dlgHelp;
class dlgLasList;
class dlgRenameTree;
class dlgTemplateList;
class wxWindow;

struct AppDialogs {
    explicit AppDialogs(wxWindow* frame);
    // The ones the dataset page's buttons open.
    DatasetDialogs ForDatasetPage() const;

    dlgPartialLog* partialLog;
    dlgLasList* lasList;
    dlgTemplateList* templateList;
    dlgLasColumnRename* columnRename;
    dlgCalculator* calculator;
    dlgLasColumnDelete* columnDelete;
    dlgRenameTree* rename;
    dlgAboutMe* about;
    dlgHelp* help;
};
