/*
 * Keeps the recent projects in a wxFileHistory and draws them into a menu by hand. A change to the
 * list goes through Note or Remove, which alter the history, write it to the configuration and
 * redraw the menu, in that order. The menu is never read back: Show derives it from the history.
 */
#include "app/recent_project_list.h"

#include <wx/config.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/menu.h>

namespace {

// The group of the user's configuration that keeps the list.
const char* const kGroup = "/RecentProjects";

} // namespace

RecentProjectList::RecentProjectList(wxMenu* menu, int beforeId)
    : menu_(menu), beforeId_(beforeId), history_(std::make_unique<wxFileHistory>(kCount, IdOf(0)))
{
    if (wxConfigBase* config = wxConfigBase::Get()) {
        // Switches to the list's group and restores the previous configuration path at the end of
        // the block.
        wxConfigPathChanger group(config, wxString(kGroup) + "/");
        history_->Load(*config);
    }
    Show();
}

RecentProjectList::~RecentProjectList() = default;

int RecentProjectList::IdOf(int n)
{
    return wxID_FILE1 + n;
}

std::vector<wxString> RecentProjectList::Paths() const
{
    std::vector<wxString> paths;
    for (std::size_t n = 0; n < history_->GetCount(); ++n)
        paths.push_back(history_->GetHistoryFile(n));
    return paths;
}

void RecentProjectList::Note(const wxString& path)
{
    if (path.empty())
        return;
    // A relative path would stop working once the current directory changed. A path already listed
    // moves to the top.
    wxFileName absolute(path);
    absolute.MakeAbsolute();
    history_->AddFileToHistory(absolute.GetFullPath());
    Save();
    Show();
}

void RecentProjectList::Remove(int n)
{
    if (n < 0 || n >= static_cast<int>(history_->GetCount()))
        return;
    history_->RemoveFileFromHistory(n);
    Save();
    Show();
}

void RecentProjectList::Save()
{
    if (wxConfigBase* config = wxConfigBase::Get()) {
        config->DeleteGroup(kGroup);
        wxConfigPathChanger group(config, wxString(kGroup) + "/");
        history_->Save(*config);
        config->Flush();
    }
}

void RecentProjectList::Show()
{
    // The old entries and separator go first, so the insertion position found below counts only
    // the menu's other items.
    for (int n = 0; n < kCount; ++n)
        if (menu_->FindItem(IdOf(n)) != nullptr)
            menu_->Destroy(IdOf(n));
    if (separator_ != nullptr) {
        menu_->Destroy(separator_);
        separator_ = nullptr;
    }
    const std::size_t count = history_->GetCount();
    if (count == 0)
        return;
    std::size_t at = 0;
    // With Quit at position 6 and two projects, the entries go to 6 and 7, the separator to 8, and
    // Quit ends at 9.
    menu_->FindChildItem(beforeId_, &at);
    for (std::size_t n = 0; n < count; ++n) {
        wxString label = history_->GetHistoryFile(n);
        // A single ampersand in a path would be taken as a mnemonic mark and vanish from the
        // label.
        label.Replace("&", "&&");
        menu_->Insert(at + n, IdOf(static_cast<int>(n)), wxString::Format("&%d %s", static_cast<int>(n + 1), label),
                      "Open " + history_->GetHistoryFile(n));
    }
    separator_ = menu_->InsertSeparator(at + count);
}
