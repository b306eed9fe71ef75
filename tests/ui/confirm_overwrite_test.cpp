// Saving over a read-only file: the window asks a second time, and only a
// Yes lets the writer replace it (keeping its mode).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/stream.h>

#include "common/atomic_file.h"
#include "support/files.h"
#include "support/gui_test.h"
#include "ui/file_prompt.h"

namespace {

// The lambda passes on the result of WriteAll, which is true only when all the bytes were written,
// so a short write counts as a failure.
bool WriteText(const wxString& path, const std::string& text)
{
    return WriteFileAtomically(path, [&](wxOutputStream& out) { return out.WriteAll(text.data(), text.size()); });
}

} // namespace

TEST(ConfirmOverwrite, AReadOnlyFileIsReplacedOnlyAfterASecondYes)
{
    // The file must hold text before chmod takes the write permission away.
    ScratchFile file("kept.las");
    file.Write("old");
    chmod(file.Path().fn_str(), 0444);
    const wxString readOnly = "\"" + file.Path() + "\" is read-only. Replace it anyway?";

    // Starts as true so that the check below passes only if the No really came back as false.
    bool confirmed = true;
    wxTEST_DIALOG(confirmed = ConfirmOverwrite(nullptr, file.Path()),
                  ExpectMessage("File already exists. Overwrite file?", "Tovrel++", wxID_YES),
                  ExpectMessage(readOnly, "Tovrel++", wxID_NO));
    EXPECT_FALSE(confirmed);
    // Without the second Yes the writer itself refuses, and the old bytes stay.
    EXPECT_FALSE(WriteText(file.Path(), "new"));
    EXPECT_EQ(file.Read(), "old");

    // The No left the file read-only, so both questions come again.
    wxTEST_DIALOG(confirmed = ConfirmOverwrite(nullptr, file.Path()),
                  ExpectMessage("File already exists. Overwrite file?", "Tovrel++", wxID_YES),
                  ExpectMessage(readOnly, "Tovrel++", wxID_YES));
    EXPECT_TRUE(confirmed);
    ASSERT_TRUE(WriteText(file.Path(), "new")) << LastWriteFailure();
    EXPECT_EQ(file.Read(), "new");
    struct stat info;
    ASSERT_EQ(stat(file.Path().fn_str(), &info), 0);
    // The mask drops the file-type bits from st_mode and leaves the permissions to compare.
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}
