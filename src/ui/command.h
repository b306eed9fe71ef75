// User commands as objects: each has a name ("project/save"), its menu text,
// help text and keys, what it does, whether it can run now (menu items and
// buttons are greyed when it cannot) and, for a check item, whether it is
// checked. Subsystems register their commands; the main window builds its
// menus, keys and buttons from the registry, and tests run commands by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <wx/frame.h>
#include <wx/string.h>

struct AppDialogs;
class DatasetPanel;
class PlotPanel;
class TemplatePanel;
class Workspace;
class wxFrame;

// What commands work on: the project as the windows show it, the pages, the
// dialogs, and the main window's own doings. One for the main window.
struct CommandContext {
    wxFrame* frame = nullptr;
    Workspace* workspace = nullptr;
    const AppDialogs* dialogs = nullptr;
    DatasetPanel* datasetPage = nullptr;
    TemplatePanel* templatePage = nullptr;
    PlotPanel* plotPage = nullptr;
    // Empties the project and every page.
    std::function<void()> resetProject;
    // Puts an archive just opened or saved at the top of the recent projects
    // (nothing for an empty path).
    std::function<void(const wxString& path)> noteRecentProject;
};

struct Command {
    std::string name;      // "dataset/delete-column": subsystem, then what it does
    wxString menuText;     // "Delete Column"
    wxString help;         // the status bar's text while the menu item is lit
    wxString key;          // "Ctrl+S", shown in the menu; empty for none
    std::vector<wxString> otherKeys; // further keys for the same command
    std::function<void(CommandContext&)> run;
    // Empty: the command can always run.
    std::function<bool(const CommandContext&)> canRun = {};
    // Empty: not a check item.
    std::function<bool(const CommandContext&)> isChecked = {};
    // The menu text as it stands now ("Undo Delete Column GR"); empty: menuText.
    std::function<wxString(const CommandContext&)> textNow = {};

    bool CanRun(const CommandContext& context) const { return !canRun || canRun(context); }
    bool IsCheckItem() const { return static_cast<bool>(isChecked); }
};

class CommandRegistry {
public:
    // Registers a command under a window id of its own, which it answers.
    // A second command of the same name replaces nothing: it is a mistake
    // of the program, reported by the toolkit's assertion.
    int Add(Command command);

    // The command of that name or window id; null when there is none.
    const Command* Find(std::string_view name) const;
    const Command* FindById(int id) const;
    // The window id of a command; wxID_NONE when there is none.
    int IdOf(std::string_view name) const;
    // The range of ids the registry gave, for binding events once.
    int FirstId() const { return firstId_; }
    int LastId() const { return lastId_; }
    // Every command, in the order they were registered.
    std::vector<const Command*> All() const;

    // Runs the command when it can run now; answers whether it ran.
    bool Run(std::string_view name, CommandContext& context) const;
    bool RunById(int id, CommandContext& context) const;

private:
    struct Entry {
        int id;
        Command command;
    };
    std::vector<Entry> entries_;
    int firstId_ = 0;
    int lastId_ = -1;
};

class wxAcceleratorTable;
class wxMenu;

// A menu of the commands `names` names, in order ("" for a separator): each
// item carries its command's id, label, help and check.
wxMenu* MakeMenu(const CommandRegistry& registry, const std::vector<const char*>& names);
// The commands' other keys, each sending its command's id.
wxAcceleratorTable OtherKeysTable(const CommandRegistry& registry);

// The label of a menu item for a command: its text and, after a tab, its key.
wxString MenuLabel(const Command& command);
// The same with the text as it stands in `context`.
wxString MenuLabel(const Command& command, const CommandContext& context);
