/*
 * Keeps the registered commands in one list, searched by name or by window id, and builds menus
 * and key tables from it. Running by name turns the name into an id and continues as running by
 * id, where the command's own condition is checked. Menu items and key entries carry that same id,
 * so the id of their event is enough to run the command through RunById.
 */
#include "ui/command.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/debug.h>
#include <wx/menu.h>
#include <wx/window.h>

int CommandRegistry::Add(Command command)
{
    wxASSERT_MSG(Find(command.name) == nullptr, "command registered twice: " + command.name);
    // The toolkit gives ids counting down; kept as a range for one binding.
    const int id = wxWindow::NewControlId();
    // The first id sets both ends. Otherwise the starting lastId_ of -1 would remain the maximum,
    // since the toolkit's generated ids are lower negative numbers.
    if (entries_.empty()) {
        firstId_ = lastId_ = id;
    } else {
        firstId_ = std::min(firstId_, id);
        lastId_ = std::max(lastId_, id);
    }
    entries_.push_back({id, std::move(command)});
    return id;
}

// The pointer leads into entries_ and holds only until the next Add, which may move the entries.
const Command* CommandRegistry::Find(std::string_view name) const
{
    for (const Entry& entry : entries_) {
        if (entry.command.name == name)
            return &entry.command;
    }
    return nullptr;
}

const Command* CommandRegistry::FindById(int id) const
{
    for (const Entry& entry : entries_) {
        if (entry.id == id)
            return &entry.command;
    }
    return nullptr;
}

int CommandRegistry::IdOf(std::string_view name) const
{
    for (const Entry& entry : entries_) {
        if (entry.command.name == name)
            return entry.id;
    }
    return wxID_NONE;
}

std::vector<const Command*> CommandRegistry::All() const
{
    std::vector<const Command*> all;
    for (const Entry& entry : entries_)
        all.push_back(&entry.command);
    return all;
}

bool CommandRegistry::Run(std::string_view name, CommandContext& context) const
{
    // An unknown name gives wxID_NONE, which matches no entry, so the answer is false.
    return RunById(IdOf(name), context);
}

bool CommandRegistry::RunById(int id, CommandContext& context) const
{
    const Command* command = FindById(id);
    // Asked at the moment of running, so a key press or a direct call obeys the same condition as
    // a greyed menu item.
    if (command == nullptr || !command->CanRun(context))
        return false;
    command->run(context);
    return true;
}

namespace {

wxString WithKey(const wxString& text, const wxString& key)
{
    return key.empty() ? text : text + "\t" + key;
}

} // namespace

wxString MenuLabel(const Command& command)
{
    return WithKey(command.menuText, command.key);
}

wxString MenuLabel(const Command& command, const CommandContext& context)
{
    return WithKey(command.textNow ? command.textNow(context) : command.menuText, command.key);
}

wxMenu* MakeMenu(const CommandRegistry& registry, const std::vector<const char*>& names)
{
    auto* menu = new wxMenu;
    for (const char* name : names) {
        const Command* command = registry.Find(name);
        // Any name the registry does not know becomes a separator, so commands must be registered
        // before their menu is made.
        if (command == nullptr)
            menu->AppendSeparator();
        else
            menu->Append(registry.IdOf(name), MenuLabel(*command), command->help,
                         command->IsCheckItem() ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    return menu;
}

wxAcceleratorTable OtherKeysTable(const CommandRegistry& registry)
{
    std::vector<wxAcceleratorEntry> keys;
    for (const Command* command : registry.All()) {
        for (const wxString& key : command->otherKeys) {
            wxAcceleratorEntry entry;
            if (entry.FromString(key)) {
                // FromString supplies the flags and key code; Set repeats them to attach the
                // command's id. Text that is not a key is skipped.
                entry.Set(entry.GetFlags(), entry.GetKeyCode(), registry.IdOf(command->name));
                keys.push_back(entry);
            }
        }
    }
    return wxAcceleratorTable(static_cast<int>(keys.size()), keys.data());
}
