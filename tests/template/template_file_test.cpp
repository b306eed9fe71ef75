/*
 * Checks how a PlotTemplate is turned into a text file of key=value lines and how such a file is
 * turned back into a template. Most read tests start from a file that Write made, split it into
 * lines, change, drop or add some of them, and pass the bytes to ReadText. Three results are then
 * compared: the answer of Read, the fields of the template, and the messages that the Recorder
 * collected. The value rules for flags, integers and reals are also tested directly, without a
 * file. The last tests cover the template shipped with the program and malformed characters.
 */
#include <algorithm>
#include <climits>

#include <gtest/gtest.h>
#include <wx/log.h>

#include "template/template_file.h"
#include "template_test_util.h"

namespace {

// The file Write gives for one track with one curve and one area, all at
// their defaults: every key in order, CR LF after each line.
const char* const kDefaultLines[] = {
    "All.PosX=0", "All.PosY=0", "All.Scale=250", "All.nTrack=1", "All.AxisY=",
    "Track1.PosX=0", "Track1.PosY=0", "Track1.Width=100", "Track1.nCurve=1", "Track1.nArea=1",
    "Track1.Curve1.NameX=", "Track1.Curve1.NameY=", "Track1.Curve1.Color=rgb(0,0,0)",
    "Track1.Curve1.LineWidth=1", "Track1.Curve1.LineType=1", "Track1.Curve1.Logaritmic=0",
    "Track1.Curve1.Reverse=0", "Track1.Curve1.ScaleXMin=0", "Track1.Curve1.ScaleXMax=1",
    "Track1.Curve1.ScaleYMin=0", "Track1.Curve1.ScaleYMax=1",
    "Track1.Curve1.GridX.MicroShown=0", "Track1.Curve1.GridX.MicroStep=1",
    "Track1.Curve1.GridX.MicroLineType=1", "Track1.Curve1.GridX.MicroLineColor=rgb(0,0,0)",
    "Track1.Curve1.GridX.MicroLineWidth=1", "Track1.Curve1.GridX.MicroLabelShown=1",
    "Track1.Curve1.GridX.MacroShown=1", "Track1.Curve1.GridX.MacroStep=1",
    "Track1.Curve1.GridX.MacroLineType=1", "Track1.Curve1.GridX.MacroLineColor=rgb(0,0,0)",
    "Track1.Curve1.GridX.MacroLineWidth=1", "Track1.Curve1.GridX.MacroLabelShown=1",
    "Track1.Curve1.GridY.MicroShown=0", "Track1.Curve1.GridY.MicroStep=1",
    "Track1.Curve1.GridY.MicroLineType=1", "Track1.Curve1.GridY.MicroLineColor=rgb(0,0,0)",
    "Track1.Curve1.GridY.MicroLineWidth=1", "Track1.Curve1.GridY.MicroLabelShown=1",
    "Track1.Curve1.GridY.MacroShown=1", "Track1.Curve1.GridY.MacroStep=1",
    "Track1.Curve1.GridY.MacroLineType=1", "Track1.Curve1.GridY.MacroLineColor=rgb(0,0,0)",
    "Track1.Curve1.GridY.MacroLineWidth=1", "Track1.Curve1.GridY.MacroLabelShown=1",
    "Track1.Area1.CurveLeft=", "Track1.Area1.CurveRight=", "Track1.Area1.Color=rgb(0,0,255)",
};

// Builds the template whose file is kDefaultLines. The track is filled before it is pushed,
// because Tracks receives a copy and later changes to the local track would not reach it.
PlotTemplate OneOfEach()
{
    PlotTemplate t;
    TemplateTrack track;
    track.Curves.push_back(t.NewCurve());
    track.Areas.push_back(TemplateArea());
    t.Tracks.push_back(track);
    return t;
}

// Puts `end` after each line, the last one included, so that with "\r\n" it undoes SplitCrLf.
std::string Joined(const std::vector<std::string>& lines, const char* end)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// Cuts only at CR LF, so a lone CR or LF stays inside its line, and text after the last CR LF is
// dropped. "a=1\r\nb=2\r\n" gives two entries without an empty third one.
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Reads `bytes` as a template file; the messages go to `recorder`.
PlotTemplate ReadText(const ScratchDir& dir, const std::string& bytes, Recorder& recorder,
                      bool* result = nullptr)
{
    // The name before the extension becomes the template's Name, so a test of refused counts can
    // expect "t".
    const wxString path = dir.File("t.TEMPLATE");
    WriteBytes(path, bytes);
    PlotTemplate t;
    const bool ok = t.Read(path, recorder.reporter());
    if (result)
        *result = ok;
    // The template is returned even when Read answered false, so that tests can look at what was
    // kept of a refused file.
    return t;
}

} // namespace

// Compares the whole file byte by byte, so a new key, another key order or another number format
// in Write needs a matching change in kDefaultLines. The 48 lines are 5 for the template, 5 for
// the track, 35 for the curve and 3 for the area.
TEST(TemplateWrite, OneTrackCurveAndAreaAtDefaultsGiveTheFortyEightLines)
{
    ScratchDir dir;
    const wxString path = dir.File("out.template");
    ASSERT_TRUE(OneOfEach().Write(path));
    std::string expected;
    for (const char* line : kDefaultLines)
        expected += std::string(line) + "\r\n";
    EXPECT_EQ(std::size(kDefaultLines), 48u);
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST(TemplateWrite, ReplacesAnExistingFileWholeAndLeavesNoTemporaryFile)
{
    ScratchDir dir;
    const wxString path = dir.File("out.template");
    // The old content is far longer than the five new lines, so a Write that only overwrote the
    // start of the file would leave a tail of x behind and fail the comparison.
    WriteBytes(path, std::string(100000, 'x'));
    ASSERT_TRUE(PlotTemplate().Write(path));
    EXPECT_EQ(ReadBytes(path), "All.PosX=0\r\nAll.PosY=0\r\nAll.Scale=250\r\nAll.nTrack=0\r\nAll.AxisY=\r\n");
    // Lists the whole folder, so a helper file left beside the result would show up here.
    EXPECT_EQ(dir.Names(), std::vector<wxString>{"out.template"});
}

TEST(TemplateWrite, AnUnwritableFolderFailsWithoutCreatingAnything)
{
    ScratchDir dir;
    // Suppresses wxWidgets log output until the end of the test, since the failure to open the
    // file is expected.
    wxLogNull quiet;
    EXPECT_FALSE(PlotTemplate().Write(dir.File("missing/out.template")));
    // The folder "missing" must not appear either: Write does not create the path it is given.
    EXPECT_TRUE(dir.Names().empty());
}

TEST(TemplateRead, NamesTheTemplateFromItsFileNameWithControlCharactersAsBlanks)
{
    ScratchDir dir;
    // Each control character turns into one blank and the blank at the end is kept: the tab gives
    // the one between "well" and "7", the escape character the one after "7".
    const wxString path = dir.File("well\t7\x1b.template");
    ASSERT_TRUE(DistinctTemplate().Write(path));
    PlotTemplate read;
    ASSERT_TRUE(read.Read(path));
    EXPECT_EQ(read.Name, "well 7 ");
}

TEST(TemplateRead, GivesBackEveryStoredFieldWritten)
{
    ScratchDir dir;
    const PlotTemplate original = DistinctTemplate();
    const wxString path = dir.File("well 7.template");
    ASSERT_TRUE(original.Write(path));
    PlotTemplate read;
    Recorder recorder;
    ASSERT_TRUE(read.Read(path, recorder.reporter()));
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(read.Loaded);
    EXPECT_EQ(read.Name, "well 7");
    ExpectSameStoredFields(original, read);
}

// Shows on which side precision and text are lost. One third is read back as 0.33333333333333, the
// fourteen digits the file holds. The axis text is written whole, as the search in the bytes
// proves, and it is the reader that stops at the second equals sign, so "DEPT=MD" comes back as
// "DEPT".
TEST(TemplateRead, RealsKeepFourteenDigitsAndTextsStopAtAnEqualsSign)
{
    ScratchDir dir;
    PlotTemplate original = OneOfEach();
    original.Scale = 1.0 / 3.0;
    original.AxisY = "DEPT=MD";
    original.Tracks[0].Areas[0].CurveLeft = "a=b=c";
    const wxString path = dir.File("t.template");
    original.Write(path);
    EXPECT_NE(ReadBytes(path).find("All.AxisY=DEPT=MD\r\n"), std::string::npos);
    PlotTemplate read;
    read.Read(path);
    EXPECT_EQ(read.Scale, 0.33333333333333);
    EXPECT_EQ(read.AxisY, "DEPT");
    EXPECT_EQ(read.Tracks[0].Areas[0].CurveLeft, "a");
}

TEST(TemplateRead, OrderBlanksLineEndsEncodingAndUnknownKeysDoNotMatter)
{
    ScratchDir dir;
    const PlotTemplate original = DistinctTemplate();
    original.Write(dir.File("ordered.template"));
    const std::vector<std::string> ordered = SplitCrLf(ReadBytes(dir.File("ordered.template")));
    // 91 lines: the template's own 5, then two tracks, two curves and two areas in all. The check
    // stops the test early if the split went wrong, as the variants below are all built from these
    // lines.
    ASSERT_EQ(ordered.size(), 5u + 2 * 5 + 2 * 35 + 2 * 3);

    // Puts the keys of curves and areas before the counts that announce them, which a reader
    // working from top to bottom could not handle.
    std::vector<std::string> reversed(ordered.rbegin(), ordered.rend());
    std::vector<std::string> padded;
    // Turns each line into four: an empty one, the line itself with blanks and a tab around it, a
    // key nobody asks for, and a line without an equals sign. None of the additions may cause a
    // message.
    for (const std::string& line : ordered)
        padded.insert(padded.end(), {"", " \t" + line + "  ", "Unknown.Key=5", "no equals sign"});
    std::vector<std::string> duplicated = ordered;
    // The first line with a key wins. If a later one did, "All.nTrack=999" would replace the true
    // track count and the comparison would fail.
    for (const std::string& line : ordered)
        duplicated.push_back(line.substr(0, line.find('=')) + "=999"); // later copies lose

    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"reversed, LF", Joined(reversed, "\n")},
        {"blanks and unknown keys, CR", Joined(padded, "\r")},
        {"byte-order mark, CR LF", "\xef\xbb\xbf" + Joined(ordered, "\r\n")},
        {"duplicates after the originals", Joined(duplicated, "\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        bool ok = false;
        const PlotTemplate read = ReadText(dir, c.bytes, recorder, &ok);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(recorder.messages.empty());
        ExpectSameStoredFields(original, read);
    }
}

// The byte 0xFC followed by a line feed is not valid UTF-8, so the text is taken as one byte per
// character and 0xFC becomes U+00FC, which is C3 BC in the expected UTF-8 string.
TEST(TemplateRead, SingleByteTextFallsBackWhenItIsNotUtf8)
{
    ScratchDir dir;
    Recorder recorder;
    const PlotTemplate read = ReadText(dir, "All.nTrack=0\nAll.AxisY=Tiefe \xfc\n", recorder);
    EXPECT_EQ(read.AxisY, wxString::FromUTF8("Tiefe \xc3\xbc"));
}

TEST(TemplateValues, BoolIntAndRealRules)
{
    // Only "1", "true" and "yes" count as true, whatever the case of the letters. The value is
    // compared whole and untrimmed, so " 1", "1.0" and "truex" are false, and so is another
    // nonzero number such as "2".
    const struct {
        const char* value;
        bool flag;
    } bools[] = {{"1", true},  {"TRUE", true},   {"true", true}, {"Yes", true},   {"yEs", true},
                 {"0", false}, {"2", false},     {"", false},    {"false", false}, {"no", false},
                 {" 1", false}, {"1.0", false},  {"truex", false}};
    for (const auto& c : bools)
        EXPECT_EQ(ReadTemplateBool(c.value), c.flag) << '"' << c.value << '"';

    // Leading blanks are skipped and reading stops at the first character that does not fit, so
    // "1.5" gives 1 and "12abc" gives 12. Without a leading number the result is 0, and values out
    // of range are held at INT_MAX or INT_MIN instead of wrapping round.
    const struct {
        const char* value;
        int number;
    } ints[] = {{"42", 42},         {"  -7", -7},       {"1.5", 1},          {"12abc", 12},
                {"", 0},            {"abc", 0},         {"+3", 3},           {"99999999999", INT_MAX},
                {"-99999999999", INT_MIN}, {"2147483647", INT_MAX}};
    for (const auto& c : ints)
        EXPECT_EQ(ReadTemplateInt(c.value), c.number) << '"' << c.value << '"';

    // Follows the integer rules for blanks, trailing text and missing numbers. The decimal sign is
    // a point, so "1,5" stops at the comma and gives 1.
    const struct {
        const char* value;
        double number;
    } reals[] = {{"250", 250},   {" 0.5", 0.5}, {"-1.25e3", -1250}, {"2.5abc", 2.5},
                 {"", 0},        {"abc", 0},    {"1,5", 1},         {".5", 0.5}};
    for (const auto& c : reals)
        EXPECT_EQ(ReadTemplateReal(c.value), c.number) << '"' << c.value << '"';
}

TEST(TemplateRead, BoolFieldsReadFromTheFile)
{
    ScratchDir dir;
    // Blanks at the end of a line are dropped before the value is judged, so "1   " is true, but a
    // blank right after the equals sign belongs to the value and makes " 1" false.
    const struct {
        const char* line;
        bool logarithmic;
    } cases[] = {{"Logaritmic=TRUE", true}, {"Logaritmic=Yes", true}, {"Logaritmic=2", false},
                 {"Logaritmic=", false},    {"Logaritmic= 1", false}, {"Logaritmic=1   ", true}};
    // Unknown keys give the file room for the curve's 35 keys.
    std::string filler;
    for (int i = 0; i < 40; ++i)
        filler += "Filler" + std::to_string(i) + "=\n";
    for (const auto& c : cases) {
        Recorder recorder;
        const std::string text = filler + "All.nTrack=1\nTrack1.nCurve=1\nTrack1.Curve1." + c.line + "\n";
        const PlotTemplate read = ReadText(dir, text, recorder);
        ASSERT_EQ(read.Tracks.size(), 1u) << c.line;
        ASSERT_EQ(read.Tracks[0].Curves.size(), 1u) << c.line;
        EXPECT_EQ(read.Tracks[0].Curves[0].Logaritmic, c.logarithmic) << c.line;
    }
}

TEST(TemplateRead, MissingKeysAreToldInOneMessageInLookupOrder)
{
    ScratchDir dir;
    OneOfEach().Write(dir.File("full.template"));
    std::vector<std::string> lines = SplitCrLf(ReadBytes(dir.File("full.template")));
    // Only the count goes, while the three Track1.Area1 lines stay in the file. A missing count
    // reads as 0, so those lines are not looked up and the track ends up without areas. The read
    // still succeeds.
    std::erase(lines, "Track1.nArea=1");
    Recorder recorder;
    bool ok = false;
    const PlotTemplate read = ReadText(dir, Joined(lines, "\r\n"), recorder, &ok);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text, "The following keys are missing in the template file:\nTrack1.nArea");
    EXPECT_EQ(recorder.messages[0].severity, Severity::information);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(read.Loaded);
    ASSERT_EQ(read.Tracks.size(), 1u);
    EXPECT_EQ(read.Tracks[0].Areas.size(), 0u);
    EXPECT_TRUE(read.Tracks[0].Areas.empty());
    EXPECT_EQ(read.Tracks[0].Curves.size(), 1u);

    // Keys are matched exactly: letter case and a blank before "=" count.
    Recorder wrong;
    ReadText(dir, "all.nTrack=1\nAll.PosX =3\nAll.PosY=1\nAll.Scale=1\nAll.AxisY=D\n", wrong);
    // All.nTrack is named before All.PosX although Write puts PosX first: the list follows the
    // order in which Read asks for the keys. With the track count missing there are no tracks,
    // hence no track keys in the list.
    EXPECT_EQ(wrong.Texts(), std::vector<wxString>{
                                 "The following keys are missing in the template file:\nAll.nTrack\nAll.PosX"});
}

TEST(TemplateRead, ThousandsOfMissingKeysGiveOneMessageNamingTheFirstThirty)
{
    ScratchDir dir;
    // 2,000 tracks asked for by 2,001 lines: every track key is missing.
    std::string text = "All.nTrack=2000\nAll.PosX=0\nAll.PosY=0\nAll.Scale=250\nAll.AxisY=DEPT\n";
    // These lines carry nothing the reader wants. They are there to make the file long enough, as
    // a count of 2000 in a file of five lines would be refused instead of giving missing keys.
    for (int i = 0; i < 1996; ++i)
        text += "Note" + std::to_string(i) + "=\n";
    Recorder recorder;
    bool ok = false;
    const PlotTemplate read = ReadText(dir, text, recorder, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(read.Tracks.size(), 2000u);
    wxString expected = "The following keys are missing in the template file:";
    // Five keys for each of the first six tracks make the thirty that are named. Curve and area
    // keys do not occur, because the missing nCurve and nArea read as 0.
    for (int t = 1; t <= 6; ++t)
        for (const char* key : {"PosX", "PosY", "Width", "nCurve", "nArea"})
            expected += wxString::Format("\nTrack%d.%s", t, key);
    // 2000 tracks with 5 missing keys each make 10000, and 10000 less the 30 named leaves 9970.
    expected += wxString::FromUTF8("\n\u2026 and 9970 more");
    EXPECT_EQ(recorder.Texts(), std::vector<wxString>{expected});
    EXPECT_EQ(recorder.messages[0].severity, Severity::information);
}

TEST(TemplateRead, ElementsLackingSomeKeysAreKeptWithTheDefaultsOfThoseKeys)
{
    ScratchDir dir;
    const PlotTemplate original = DistinctTemplate();
    original.Write(dir.File("full.template"));
    const std::vector<std::string> lines = SplitCrLf(ReadBytes(dir.File("full.template")));
    std::vector<std::string> noGrids;
    std::vector<std::string> noLineWidth;
    for (const std::string& line : lines) {
        if (line.find(".Grid") == std::string::npos)
            noGrids.push_back(line);
        // The dot before LineWidth limits the match to the curve's own key. Grid keys such as
        // GridX.MicroLineWidth have other letters in front of the word and stay in the file.
        if (line.find(".LineWidth=") == std::string::npos)
            noLineWidth.push_back(line);
    }
    const TemplateCurve defaults = PlotTemplate().NewCurve();
    for (const auto& [name, kept] : {std::pair{"no grid keys", noGrids}, {"one key missing a curve", noLineWidth}}) {
        SCOPED_TRACE(name);
        Recorder recorder;
        bool ok = false;
        const PlotTemplate read = ReadText(dir, Joined(kept, "\r\n"), recorder, &ok);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(read.Loaded);
        EXPECT_EQ(recorder.messages.size(), 1u);
        ASSERT_EQ(read.Tracks.size(), original.Tracks.size());
        for (std::size_t t = 0; t < read.Tracks.size(); ++t) {
            const TemplateTrack& want = original.Tracks[t];
            const TemplateTrack& got = read.Tracks[t];
            ASSERT_EQ(got.Curves.size(), want.Curves.size());
            ASSERT_EQ(got.Areas.size(), want.Areas.size());
            for (std::size_t c = 0; c < got.Curves.size(); ++c) {
                EXPECT_EQ(got.Curves[c].NameX, want.Curves[c].NameX);
                // Tells the two rounds apart by their lines. Each round checks both sides: the
                // dropped keys have the defaults of NewCurve, and a key that stayed has the value
                // of the original.
                if (kept == noGrids) {
                    EXPECT_EQ(got.Curves[c].LineWidth, want.Curves[c].LineWidth);
                    EXPECT_EQ(got.Curves[c].GridX.MacroStep, defaults.GridX.MacroStep);
                    EXPECT_EQ(got.Curves[c].GridY.MicroLineColor, defaults.GridY.MicroLineColor);
                } else {
                    EXPECT_EQ(got.Curves[c].LineWidth, defaults.LineWidth);
                    EXPECT_EQ(got.Curves[c].GridX.MacroStep, want.Curves[c].GridX.MacroStep);
                }
            }
            for (std::size_t a = 0; a < got.Areas.size(); ++a)
                EXPECT_EQ(got.Areas[a].Color, want.Areas[a].Color);
        }
    }
}

TEST(TemplateRead, ZeroOrNegativeTrackCountReadsNoTracks)
{
    ScratchDir dir;
    OneOfEach().Write(dir.File("full.template"));
    const std::string full = ReadBytes(dir.File("full.template"));
    // "-99999999999" is held at INT_MIN and "none" reads as 0, so both end like "0" and "-1". The
    // Track1 lines remain in the file, and leaving them unread is no reason for a message.
    for (const char* count : {"0", "-1", "-2147483648", "-99999999999", "none"}) {
        std::string text = full;
        // 12 is the length of "All.nTrack=1", so the old digit is replaced together with its key.
        text.replace(text.find("All.nTrack=1"), 12, std::string("All.nTrack=") + count);
        Recorder recorder;
        bool ok = false;
        const PlotTemplate read = ReadText(dir, text, recorder, &ok);
        EXPECT_TRUE(ok) << count;
        EXPECT_TRUE(read.Loaded) << count;
        EXPECT_TRUE(read.Tracks.empty()) << count;
        EXPECT_TRUE(recorder.messages.empty()) << count;
    }
}

TEST(TemplateRead, NegativeCurveAndAreaCountsReadNoElements)
{
    ScratchDir dir;
    Recorder recorder;
    // INT_MIN as an area count matters because a negative number converted to an unsigned size
    // without a check would ask for a huge number of elements.
    const PlotTemplate read =
        ReadText(dir, "All.nTrack=1\nTrack1.PosX=1\nTrack1.PosY=2\nTrack1.Width=3\nTrack1.nCurve=-5\n"
                         "Track1.nArea=-2147483648\n", recorder);
    ASSERT_EQ(read.Tracks.size(), 1u);
    EXPECT_EQ(read.Tracks[0].Curves.size(), 0u);
    EXPECT_EQ(read.Tracks[0].Areas.size(), 0u);
    EXPECT_TRUE(read.Loaded);
}

TEST(TemplateRead, ACountTheFileCannotHoldIsRefusedWithOneMessage)
{
    ScratchDir dir;
    // One complete default track, then room for nothing more.
    OneOfEach().Write(dir.File("full.template"));
    const std::string full = ReadBytes(dir.File("full.template")); // 48 lines
    // Returns a changed copy, so each case starts from the same full file. `from` must occur in
    // it: otherwise find gives npos and replace throws.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = full;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // 24 lines: 20 areas in the first track fit, 5 more in the second do not.
    std::string twoTracks = "All.nTrack=2\nTrack1.nArea=20\nTrack2.nArea=5\n";
    for (int i = 0; i < 21; ++i)
        twoTracks += "Filler" + std::to_string(i) + "=\n";

    const struct {
        const char* name;
        std::string bytes;
        const char* refused; // the message naming the refused key
        std::size_t tracks;  // tracks kept
    } cases[] = {
        {"billions of tracks", with("All.nTrack=1", "All.nTrack=2000000000"),
         "Variable - All.nTrack - asks for 2000000000, more than the file holds. The template was not read completely.",
         0},
        {"49 tracks in 48 lines", with("All.nTrack=1", "All.nTrack=49"),
         "Variable - All.nTrack - asks for 49, more than the file holds. The template was not read completely.",
         0},
        {"curves", with("Track1.nCurve=1", "Track1.nCurve=2147483647"),
         "Variable - Track1.nCurve - asks for 2147483647, more than the file holds. The template was not read completely.",
         1},
        {"areas", with("Track1.nArea=1", "Track1.nArea=47"),
         "Variable - Track1.nArea - asks for 47, more than the file holds. The template was not read completely.",
         1},
        {"counts that add up", twoTracks,
         "Variable - Track2.nArea - asks for 5, more than the file holds. The template was not read completely.",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        // Starts as true so that the false expected below can only come from Read.
        bool ok = true;
        PlotTemplate read = ReadText(dir, c.bytes, recorder, &ok);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(read.Loaded);
        EXPECT_EQ(read.Name, "t");
        // The last case also lacks many keys, such as All.PosX, yet the refusal is the only
        // message: the list of missing keys is not added to it.
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages.back().text, c.refused);
        EXPECT_EQ(recorder.messages.back().severity, Severity::information);
        EXPECT_EQ(read.Tracks.size(), c.tracks);
    }
}

// A file that cannot be opened splits the state in two. Loaded and Name keep their former values,
// while the stored fields go back to their defaults, such as a Scale of 250 and no tracks. No
// message goes to the reporter, so a caller has only the false answer to go by.
TEST(TemplateRead, AMissingFileAnswersFalseAndKeepsTheBookkeeping)
{
    PlotTemplate t = DistinctTemplate();
    t.Loaded = true;
    t.Name = "kept";
    Recorder recorder;
    EXPECT_FALSE(t.Read("/nonexistent/folder/x.template", recorder.reporter()));
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(t.Loaded);
    EXPECT_EQ(t.Name, "kept");
    EXPECT_TRUE(t.Tracks.empty());
    EXPECT_EQ(t.Tracks.size(), 0u);
    EXPECT_EQ(t.Scale, 250);
    EXPECT_EQ(t.AxisY, "");
}

TEST(TemplateRead, TheDefaultTemplateReadsWithoutAMessageAndIsWrittenAsItStands)
{
    const wxString path = wxString(TOVREL_RESOURCES_DIR) + "/data/template.tovrel++";
    PlotTemplate t;
    Recorder recorder;
    ASSERT_TRUE(t.Read(path, recorder.reporter()));
    EXPECT_EQ(recorder.Texts(), std::vector<wxString>{});
    EXPECT_EQ(t.AxisY, "DEPT");
    // Gamma ray | depth | resistivity | density and neutron, side by side.
    ASSERT_EQ(t.Tracks.size(), 4u);
    std::vector<wxString> tracks;
    // Begins at the first track's own PosX, so the first comparison holds by itself and each later
    // track must start exactly where the one before it ends.
    double right = t.Tracks[0].PosX;
    for (const TemplateTrack& track : t.Tracks) {
        EXPECT_EQ(track.PosX, right) << "tracks touch";
        right = track.PosX + track.Width;
        // Sums up a track in one string: its curves with their log and reverse flags, then its
        // areas as [left>right]. A track with neither, like the depth track, is just "|".
        wxString text = "|";
        for (const TemplateCurve& curve : track.Curves) {
            text += " " + curve.NameX + (curve.Logaritmic ? " log" : "") + (curve.Reverse ? " rev" : "");
            // Depth labels stand left of their track: only the resistivity
            // curve shows them, inside the depth track.
            EXPECT_EQ(curve.GridY.MacroLabelShown, curve.NameX == "ILD") << curve.NameX;
            EXPECT_FALSE(curve.GridY.MicroLabelShown) << curve.NameX;
            EXPECT_EQ(curve.NameY, "DEPT");
        }
        for (const TemplateArea& area : track.Areas)
            text += " [" + area.CurveLeft + ">" + area.CurveRight + "]";
        tracks.push_back(text);
    }
    // The parentheses around the vector keep the macro from taking the commas between the braces
    // as separators of its arguments.
    EXPECT_EQ(tracks, (std::vector<wxString>{"| GR [$LEFT_BORDER>GR]", "|", "| ILD log ILM log",
                                             "| RHOB NPHI rev [RHOB>NPHI]"}));
    EXPECT_EQ(t.Tracks[1].Width, 60);
    const TemplateCurve& neutron = t.Tracks[3].Curves[1];
    EXPECT_EQ(neutron.ScaleXMin, -0.15);
    EXPECT_EQ(neutron.ScaleXMax, 0.45);
    const TemplateCurve& resistivity = t.Tracks[2].Curves[0];
    EXPECT_EQ(resistivity.ScaleXMin, 0.2);
    EXPECT_EQ(resistivity.ScaleXMax, 2000);

    ScratchDir dir;
    t.Write(dir.File("again.template"));
    // Holds only while the shipped file has the exact form Write gives: the same key order, number
    // format and CR LF line ends. An edit by hand that changes one of these fails here even if the
    // values still read correctly.
    EXPECT_EQ(ReadBytes(dir.File("again.template")), ReadBytes(path));
}

TEST(TemplateRead, CharactersBeyondUnicodeAreReplacedNotAsserted)
{
    ScratchDir dir;
    Recorder recorder;
    bool ok = false;
    // The bytes F4 90 80 80 follow the UTF-8 pattern but stand for U+110000, one past the last
    // Unicode character. The literal is split before "b" because the compiler would otherwise read
    // that letter as a further hex digit of \x80.
    const PlotTemplate read = ReadText(dir, "All.PosX=\xf4\x90\x80\x80\nAll.AxisY=a\xf4\x90\x80\x80" "b\n", recorder, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(read.PosX, 0);
    // One replacement character stands for the four bytes together, so the text was still read as
    // UTF-8. Taken as one byte per character it would have had four characters between "a" and
    // "b".
    EXPECT_EQ(read.AxisY, wxString::FromUTF8("a\uFFFDb"));
}
