// File's list of the projects last opened or saved: kept in the user's
// configuration and shown as "&1 PATH" ... just above an item of the menu
// (Quit), with a separator of its own, none when the list is empty.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

class wxFileHistory;
class wxMenu;
class wxMenuItem;

class RecentProjectList {
public:
    static constexpr int kCount = 9;

    // Loads the list and shows it in `menu` above the item of id `beforeId`.
    RecentProjectList(wxMenu* menu, int beforeId);
    ~RecentProjectList();

    // The menu command of entry `n` (0 the newest).
    static int IdOf(int n);
    // The projects, newest first.
    std::vector<wxString> Paths() const;
    // Puts `path` (made absolute) at the top; nothing for an empty path.
    void Note(const wxString& path);
    // Takes entry `n` off the list.
    void Remove(int n);

private:
    void Save();
    void Show();

    wxMenu* menu_;
    int beforeId_;
    std::unique_ptr<wxFileHistory> history_;
    wxMenuItem* separator_ = nullptr;
};
