// The one place that shows message boxes: the title follows the severity,
// the reports come in order once the work is done, and a command that ran
// out of memory is told instead of ending the program.
#include <new>
#include <stdexcept>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "support/gui_test.h"
#include "ui/message_box_reporter.h"

TEST(MessageBoxReporter, TheTitleFollowsTheSeverityAndReportsComeInOrder)
{
    wxTEST_DIALOG(
        {
            MessageBoxReporter reports(nullptr);
            const Reporter report = reports.Get();
            report(Severity::information, "Please select las data!");
            report(Severity::warning, "Template is not containing any track. Plot might not complete.");
            report(Severity::error, "Invalid Column Name!");
        },
        ExpectMessage("Please select las data!", "Message"),
        ExpectMessage("Template is not containing any track. Plot might not complete.", "Tovrel++"),
        ExpectMessage("Invalid Column Name!", "Tovrel++"));
}

TEST(MessageBoxReporter, AQuestionCarriesTheProgramsTitle)
{
    bool answer = false;
    wxTEST_DIALOG(answer = AskYesNo(nullptr, "File already exists. Overwrite file?"),
                  ExpectMessage("File already exists. Overwrite file?", "Tovrel++", wxID_YES));
    EXPECT_TRUE(answer);
}

TEST(MessageBoxReporter, ACommandOutOfMemoryIsToldAndOthersGoOn)
{
    bool carriesOn = false;
    wxTEST_DIALOG(
        {
            try {
                throw std::bad_alloc();
            } catch (...) {
                carriesOn = ReportCommandException();
            }
        },
        ExpectMessage("Not enough memory to finish this command: it stopped. Close other programs or work on a "
                      "smaller log, then try again.",
                      "Tovrel++"));
    EXPECT_TRUE(carriesOn);
    EXPECT_THROW(
        {
            try {
                throw std::runtime_error("a fault of the program");
            } catch (...) {
                ReportCommandException();
            }
        },
        std::runtime_error);
}
