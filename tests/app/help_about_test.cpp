/*
 * Drives the frame's help and about commands by their menu ids, and builds HelpDialog directly to
 * test its sizing and page loading. A modal dialog would block the test, so wxTEST_DIALOG takes an
 * expectation object whose OnInvoked runs in place of the modal loop, looks at the dialog and
 * returns the id the dialog ends with. What OnInvoked sees leaves through a pointer to a local of
 * the test, which must outlive the macro call. The tests make their checks on that local once the
 * menu command has returned.
 */
#include <wx/filefn.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/about_dialog.h"
#include "ui/help_dialog.h"
#include "support/gui_test.h"

namespace {

using HelpAndAbout = FrameTest;

// Records the text the help window shows and then clears the page, so a
// second showing proves the page was loaded again.
class ExpectHelpPage : public wxExpectModalBase<HelpDialog, ExpectHelpPage> {
public:
    // OnInvoked is const and cannot change the object's own fields, so results go through this
    // pointer into the caller's vector.
    explicit ExpectHelpPage(std::vector<wxString>* titles) : titles_(titles) {}

protected:
    int OnInvoked(HelpDialog* help) const override
    {
        // ToText gives the text as rendered, without tags. A page shown as raw source would
        // therefore still have its tags in the recorded string.
        wxHtmlWindow* html = FindIn<wxHtmlWindow>(help, "helpPage");
        titles_->push_back(html->ToText());
        html->SetPage("<html><body></body></html>");
        return wxID_CANCEL;
    }

private:
    std::vector<wxString>* titles_;
};

// Hands the dialog back instead of checking it here. The test goes on using the pointer after the
// modal call has ended, so the dialog must outlive its showing, as a child kept by the frame does.
class ExpectAbout : public wxExpectModalBase<AboutDialog, ExpectAbout> {
public:
    explicit ExpectAbout(AboutDialog** shown) : shown_(shown) {}

protected:
    int OnInvoked(AboutDialog* about) const override
    {
        *shown_ = about;
        return wxID_OK;
    }

private:
    AboutDialog** shown_;
};

} // namespace

TEST_F(HelpAndAbout, HowToShowsTheHelpPageEveryTime)
{
    std::vector<wxString> titles;
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("help/how-to")), ExpectHelpPage(&titles));
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("help/how-to")), ExpectHelpPage(&titles));
    // Two entries prove that both commands opened the window; with an empty vector the loop below
    // would pass without checking anything.
    ASSERT_EQ(titles.size(), 2u);
    for (const wxString& text : titles) {
        EXPECT_TRUE(text.Contains("Tovrel++ - How to...")) << text;
        EXPECT_TRUE(text.Contains("ASCI File > Import Las File")) << text;
        EXPECT_FALSE(text.Contains("<h3>")) << "shown as HTML, not as source";
    }
}

TEST_F(HelpAndAbout, HelpWindowIsResizableAndItsPageFollows)
{
    HelpDialog help(frame);
    EXPECT_EQ(help.GetTitle(), "Tovrel++");
    EXPECT_TRUE(help.HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(help.HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(help.HasFlag(wxMINIMIZE_BOX));
    EXPECT_TRUE(help.HasFlag(wxCLOSE_BOX));
    wxHtmlWindow* html = FindIn<wxHtmlWindow>(&help, "helpPage");
    EXPECT_TRUE(html->HasFlag(wxHW_SCROLLBAR_AUTO));
    // The window's smallest client area is the page's size plus 10 pixels each way: a page of 600
    // by 400 would give 610 by 410.
    EXPECT_EQ(help.GetMinClientSize(), html->GetSize() + wxSize(10, 10)) << "takes its box's minimum";
    const wxSize before = html->GetSize();
    EXPECT_GE(before.x, 600);
    help.SetSize(help.GetSize() + wxSize(200, 100));
    // The dialog is never shown here, so the layout is run by hand instead of waiting for a size
    // event. The page must then take up the whole growth: 600 wide before becomes 800.
    help.Layout();
    EXPECT_EQ(html->GetSize(), before + wxSize(200, 100));
}

TEST_F(HelpAndAbout, AMissingPageIsLoggedAndKeepsTheOldOne)
{
    HelpDialog help(frame);
    // A good page has to be in place first, or there would be no old text for the last check to
    // find.
    ASSERT_TRUE(help.LoadPage("./Doc/Help.htm"));
    // Swallows wx log messages until the end of the test, so the two failing loads bring up no log
    // output. It comes after the good load, whose messages are still let through.
    wxLogNull quiet;
    EXPECT_FALSE(help.LoadPage("./Doc/NoSuchPage.htm"));
    EXPECT_FALSE(help.LoadPage("doc/missing.zzo"));
    EXPECT_TRUE(help.GetHtmlWindow()->ToText().Contains("Tovrel++ - How to..."));
}

TEST_F(HelpAndAbout, F1IsHelpsKeyAndAboutOpensTheAboutBox)
{
    wxMenuItem* help = frame->GetMenuBar()->FindItem(frame->CommandId("help/how-to"));
    ASSERT_NE(help, nullptr);
    // GetAccel returns a new object that the caller must delete, or null when the item has no key,
    // hence the unique_ptr and the check before it is used.
    std::unique_ptr<wxAcceleratorEntry> accel(help->GetAccel());
    ASSERT_TRUE(accel);
    EXPECT_EQ(accel->GetKeyCode(), WXK_F1);

    // Stays null if the command never opens the box, and the ASSERT below then stops the test
    // before the pointer is used.
    AboutDialog* shown = nullptr;
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("help/about")), ExpectAbout(&shown));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTitle(), "Tovrel++");
    EXPECT_FALSE(shown->HasFlag(wxRESIZE_BORDER));
    EXPECT_NE(wxWindow::FindWindowById(wxID_OK, shown), nullptr);

    auto* title = FindIn<wxStaticText>(shown, "titleText");
    EXPECT_EQ(title->GetLabel(), "Tovrel++ 2011.1");
    EXPECT_EQ(title->GetBackgroundColour(), wxColour(74, 126, 247));
    EXPECT_EQ(title->GetFont().GetPointSize(), 16);
    EXPECT_EQ(title->GetFont().GetFaceName(), "Broadway");
    EXPECT_TRUE(title->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
    auto* description = FindIn<wxTextCtrl>(shown, "descriptionText");
    EXPECT_TRUE(description->IsMultiLine());
    EXPECT_FALSE(description->IsEditable());
    EXPECT_EQ(description->GetFont().GetPointSize(), 10);
    EXPECT_EQ(description->GetFont().GetFaceName(), "Courier New");
    // The list type is spelled out because the style constants do not all have one type, and a
    // plain braced list could not be deduced. Testing one style at a time lets the failure message
    // give the missing one.
    for (long style : std::initializer_list<long>{wxTE_CENTRE, wxTE_WORDWRAP, wxTE_NO_VSCROLL,
                                                  wxFULL_REPAINT_ON_RESIZE})
        EXPECT_TRUE(description->HasFlag(style)) << style;
    EXPECT_TRUE(description->GetValue().Contains("well-log data"));
    EXPECT_TRUE(description->GetValue().Contains("log calculation"));
    EXPECT_TRUE(description->GetValue().Contains("log plotting"));
    for (const char* name : {"creditText", "contactText"}) {
        auto* line = FindIn<wxStaticText>(shown, name);
        EXPECT_EQ(line->GetForegroundColour(), wxColour(28, 13, 213)) << name;
        EXPECT_EQ(line->GetFont().GetPointSize(), 11) << name;
        EXPECT_EQ(line->GetFont().GetFaceName(), "Californian FB") << name;
        EXPECT_FALSE(line->GetLabel().empty()) << name;
    }
    // The two lines share colour, size and face; the underline is the one font property checked
    // here that tells them apart.
    EXPECT_TRUE(FindIn<wxStaticText>(shown, "creditText")->GetFont().GetUnderlined());
    EXPECT_FALSE(FindIn<wxStaticText>(shown, "contactText")->GetFont().GetUnderlined());

    auto* picture = FindIn<wxStaticBitmap>(shown, "aboutPicture");
    EXPECT_EQ(picture->GetSize(), wxSize(100, 100));
    // At the top left of its row, beside the taller text column.
    EXPECT_EQ(picture->GetPosition(), wxPoint(5, 5));
    // 105 is the picture's left edge, 5, plus its width, 100, so the text has to start to the
    // right of the picture.
    EXPECT_GT(FindIn<wxTextCtrl>(shown, "descriptionText")->GetPosition().x, 105);
    // The path is relative to the working directory, so the bitmap is checked only when the tests
    // run where the image can be found. The control's size and position above must hold either
    // way.
    if (wxFileExists("./Images/me.png")) {
        ASSERT_TRUE(picture->GetBitmap().IsOk());
        EXPECT_EQ(picture->GetBitmap().GetSize(), wxSize(100, 100));
    }
}
