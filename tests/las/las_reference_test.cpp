// The reader walks bytes for speed; these tests hold it to the plain reading
// (wxTextFile lines through wxConvAuto, wcstod per token) on the fixtures and
// on random files, and hold its encoding detection to wxConvAuto itself.
#include <cstring>
#include <random>

#include <gtest/gtest.h>
#include <wx/convauto.h>
#include <wx/dir.h>

#include "las/las_text.h"
#include "support/reference_las_reader.h"
#include "las_test_util.h"

namespace {

// The whole text as the toolkit's conversion gives it.
std::wstring DecodeAll(const LasText& text)
{
    // Wide text is already decoded and is only copied. For the other encodings Decode takes a pair
    // of pointers, so the whole buffer goes through in one call.
    if (text.Encoding() == LasEncoding::Wide)
        return std::wstring(text.Wide());
    const std::string_view bytes = text.Bytes();
    return text.Decode(bytes.data(), bytes.data() + bytes.size());
}

// Compares bit patterns rather than values, and counts one NaN as equal to another whatever its
// payload or sign.
bool SameNumber(double a, double b)
{
    // 0.0 and -0.0 differ in the sign bit, so memcmp tells them apart where == would not. The
    // second half is true only when both are NaN, since only a NaN differs from itself.
    return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b);
}

// Reads the file with both readers and compares failure, warnings, header and columns. A failed
// ASSERT returns from this function only, so a caller that loops must check for it if it wants to
// stop.
void ExpectSameDataset(const wxString& path)
{
    const DatasetRead fastRead = ReadLasFile(path);
    const DatasetRead naiveRead = ReadLasReference(path);
    const LasData& fast = fastRead.dataset;
    const LasData& naive = naiveRead.dataset;
    EXPECT_EQ(fastRead.failure, naiveRead.failure);
    EXPECT_EQ(WarningsOf(fastRead), WarningsOf(naiveRead));
    // WarningsOf leaves out the wording of a warning, so the messages are gathered and compared
    // separately.
    std::vector<wxString> fastMessages, naiveMessages;
    for (const ReadWarning& warning : fastRead.warnings)
        fastMessages.push_back(warning.message);
    for (const ReadWarning& warning : naiveRead.warnings)
        naiveMessages.push_back(warning.message);
    EXPECT_EQ(fastMessages, naiveMessages);
    EXPECT_EQ(fast.GetName(), naive.GetName());
    EXPECT_TRUE(SameNumber(fast.GetNullValue(), naive.GetNullValue())) << fast.GetNullValue() << " " << naive.GetNullValue();
    EXPECT_EQ(fast.IsWrapped(), naive.IsWrapped());
    // The sizes must match before the loop, which indexes both headers by the fast reader's count.
    ASSERT_EQ(fast.GetHeader().size(), naive.GetHeader().size());
    for (std::size_t i = 0; i < fast.GetHeader().size(); ++i) {
        const LasHeaderEntry& a = fast.GetHeader()[i];
        const LasHeaderEntry& b = naive.GetHeader()[i];
        EXPECT_TRUE(a.mnemonic == b.mnemonic && a.unit == b.unit && a.value == b.value &&
                    a.description == b.description && a.section == b.section)
            << "entry " << i;
    }
    // Stops on a mismatch, because the loop below uses the fast reader's column count to index the
    // plain reader's columns.
    ASSERT_EQ(fast.GetColumnNames(), naive.GetColumnNames());
    for (std::size_t c = 0; c < fast.GetColumns().size(); ++c) {
        const LogColumn& a = fast.GetColumns()[c];
        const LogColumn& b = naive.GetColumns()[c];
        ASSERT_EQ(a.values.size(), b.values.size()) << "column " << c;
        // An ASSERT, so a column shifted by one row reports its first wrong value and not
        // thousands.
        for (std::size_t r = 0; r < a.values.size(); ++r)
            ASSERT_TRUE(SameNumber(a.values[r], b.values[r])) << c << "," << r << ": " << a.values[r] << " vs " << b.values[r];
        EXPECT_TRUE(SameNumber(a.maxValue, b.maxValue));
        EXPECT_TRUE(SameNumber(a.minValue, b.minValue));
    }
}

// Pieces that random files are built from: markers, entries, and tokens at
// the edges of the number rule.
const char* const kMarkers[] = {"~V", "~version", "~W", "~well INFO", "~C", "~curve", "~P", "~o", "~A", "~a DEPT",
                                "~", "~x", "~Ċ", "~Log_Definition", "~Log_Data | Log_Definition", "~Log_Parameter",
                                "~Core_Data | Core_Definition", "~Tops_Definition", "~LOG_DATA[2]"};
// RandomFile picks evenly from this list, so an entry listed twice, such as VERS. 3.0, comes up
// twice as often as its neighbours.
const char* const kEntries[] = {"VERS. 2.0 :", "WRAP. YES :", "WRAP. NO :", "NULL. -9999 :", "NULL. abc :",
                                "WELL. W\xC3\xA9LL 1 :", "WELL. :", "DEPT.M : depth", "GR.GAPI 1 : gamma",
                                "#X.Y : comment", ".:", "A:B.C", "free text", "", "  \t ", "GR .GAPI", "RHOB.G/C3\t2.65",
                                "NULL. 5 : curve", "WELL. : empty", "DLM.\tTAB\t:",
                                "VERS. 3.0 :", "VERS. 3.0 :", "DLM. COMMA :", "DLM . COMMA : delimiter", "VERS. 1.2 :",
                                "COMP. COMPANY: ANY OIL", "WELL . A: B : WELL", "TIME. 12:30 : t {hh:mm}",
                                "NULL. nan :", "DEPT.M   :DEPTH", "NMR[1].MS : echo {AF}"};
// These are std::string because one token is a single zero byte, which a C string would show as
// empty. Literals such as "\xC2\xA0" "5" are split because a hex escape would otherwise take in
// the digit after it.
const std::string kTokens[] = {
    "1.5", "-2", "+3", "0x1A", "-0X1p3", "inf", "-Infinity", "nan", "NaN(12)", "1e400", "-1e400", "1e-400",
    "4e-320", "2.2250738585072011e-308", "1.7976931348623157e308", "1.8e308", "abc", "\t", "1,5", "1e5x",
    ".", "-.", "-", "00012", "0", "-0", ".5e-3", "5.", "1e", "1e+", "\xC2\xA0" "5", "\xE2\x80\x83" "7", "\xE9" "1",
    "123456789012345678901234567890", "0.000000000000000000000000000001234567890123456789",
    "9007199254740993", "1\t2", "\v8", "ERR", "(null)", "--", "-1.#IND0000", "1e309", "7.020101130.188",
    "#", "# note", "\t-999.25\t", "1,2", "1,,2", ",", "\"a, b\",3", "\"1.5\"", "\"open", "1 , 2 ,", "\"\",", std::string("\0", 1), "-999.25", "2.45"};

// Builds 5 to 44 lines: about two in ten are section markers, three in ten header entries, and the
// rest hold zero to five tokens. Sections come in no set order, so data can stand before any
// header.
std::string RandomFile(std::mt19937& random)
{
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const char* const ends[] = {"\r\n", "\n", "\r", "\n\r"};
    // One line ending serves the whole file, but about one line in fifteen draws its ending
    // afresh, which gives files with mixed endings.
    const char* end = ends[pick(4)];
    std::string text;
    const std::size_t lines = 5 + pick(40);
    for (std::size_t i = 0; i < lines; ++i) {
        const std::size_t kind = pick(10);
        if (kind < 2) {
            text += kMarkers[pick(std::size(kMarkers))];
        } else if (kind < 5) {
            text += kEntries[pick(std::size(kEntries))];
        } else {
            const std::size_t tokens = pick(6);
            for (std::size_t t = 0; t < tokens; ++t) {
                text += std::string(pick(3), ' ');
                text += kTokens[pick(std::size(kTokens))];
                text += ' ';
            }
        }
        if (pick(20) == 0)
            text.push_back(static_cast<char>(random() & 0xFF));  // stray byte
        text += pick(15) == 0 ? ends[pick(4)] : end;
    }
    return text;
}

// The forms are 1 for UTF-8 with a mark, 2 and 3 for UTF-16 little and big endian with a mark, 4
// for little endian without one; other numbers return the text unchanged.
std::string Encode(const std::string& utf8, int how)
{
    switch (how) {
    case 1:
        return "\xEF\xBB\xBF" + utf8;
    case 2:
    case 3: {
        const wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
        // FromUTF8 gives an empty string for invalid UTF-8, as with the token "\xE9" "1" or many
        // stray bytes. Such text cannot be turned into UTF-16, so it goes out as it is.
        if (text.empty())
            return utf8;
        wxMBConvUTF16LE le;
        wxMBConvUTF16BE be;
        const wxMBConv& conv = how == 2 ? static_cast<const wxMBConv&>(le) : be;
        // The first call has no target and only measures. The length is passed explicitly, so no
        // terminating zero is counted or written.
        const std::size_t bytes = conv.FromWChar(nullptr, 0, text.wc_str(), text.length());
        if (bytes == wxCONV_FAILED)
            return utf8;
        std::string encoded(bytes, '\0');
        conv.FromWChar(encoded.data(), bytes, text.wc_str(), text.length());
        return (how == 2 ? std::string("\xFF\xFE") : std::string("\xFE\xFF")) + encoded;
    }
    case 4:
        return Encode(utf8, 2).substr(2);  // UTF-16 LE without its mark
    default:
        return utf8;
    }
}

} // namespace

TEST(LasReaderReference, FixturesReadAsThePlainReaderReadsThem)
{
    wxArrayString files;
    // wxDIR_FILES alone keeps the search out of subfolders, so the standard cases are not picked
    // up here.
    wxDir::GetAllFiles(wxString(TOVREL_TEST_DIR) + "/las/fixtures", &files, "*.las", wxDIR_FILES);
    ASSERT_GE(files.size(), 26u);
    wxDir::GetAllFiles(TOVREL_LAS_CASES, &files, "*.las");
    // GetAllFiles appends to the array, so this counts both searches together. Without the two
    // minimums a wrong folder would leave the loop empty and the test would pass.
    ASSERT_GE(files.size(), 26u + 6u);
    for (const wxString& file : files) {
        SCOPED_TRACE(file.ToStdString());
        ExpectSameDataset(file);
    }
}

TEST(LasReaderReference, RandomFilesReadAsThePlainReaderReadsThem)
{
    // The fixed seed gives the same files on each run, so the case number in the trace is enough
    // to find a failing file again.
    std::mt19937 random(2024);
    ScratchFile file("random.las");
    for (int i = 0; i < 400; ++i) {
        // Of every seven files, three stay plain UTF-8 (i % 7 of 0, 1 and 2) and the remainders 3
        // to 6 become the forms 1 to 4.
        std::string bytes = Encode(RandomFile(random), i % 7 < 3 ? 0 : i % 7 - 2);
        file.Write(bytes);
        SCOPED_TRACE("case " + std::to_string(i));
        ExpectSameDataset(file.Path());
        // An ASSERT inside ExpectSameDataset does not end this test, so the loop has to stop
        // itself.
        if (HasFatalFailure())
            return;
    }
}

TEST(LasText, DetectsEncodingsAsTheToolkitDoes)
{
    const auto check = [](const std::string& bytes) {
        const wxString expected(bytes.data(), wxConvAuto(), bytes.size());
        LasText text;
        text.Use(bytes);
        // A wxString whose conversion fails is empty, so the encoding None is compared as empty
        // text.
        const std::wstring got = text.Encoding() == LasEncoding::None ? std::wstring() : DecodeAll(text);
        std::string hex;
        for (unsigned char c : bytes.substr(0, 8))
            hex += wxString::Format("%02X ", c).ToStdString();
        EXPECT_EQ(got, expected.ToStdWstring()) << hex;
    };
    // Every buffer of up to four bytes over the bytes that matter to marks.
    const unsigned char alphabet[] = {0x00, 0xFF, 0xFE, 0xEF, 0xBB, 0xBF, 0x41, 0xC3, 0xA9, 0x80};
    // Starts from the empty buffer and adds ten bytes to choose from at each length: 1 + 10 + 100
    // + 1000 + 10000 = 11111 buffers.
    std::vector<std::string> buffers = {""};
    for (int length = 1; length <= 4; ++length) {
        // The new buffers are collected apart, since adding to the vector while looping over it
        // would invalidate the loop's iterators.
        std::vector<std::string> longer;
        for (const std::string& b : buffers)
            if (b.size() == static_cast<std::size_t>(length - 1))
                for (unsigned char c : alphabet)
                    longer.push_back(b + static_cast<char>(c));
        buffers.insert(buffers.end(), longer.begin(), longer.end());
    }
    for (const std::string& b : buffers)
        check(b);
    // Longer random buffers, some valid UTF-8, some with stray bytes, with
    // and without marks.
    std::mt19937 random(5);
    const char* const starts[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", "\xFF\xFE\x00\x00", "\x00\x00\xFE\xFF"};
    for (int i = 0; i < 3000; ++i) {
        // The last two marks hold zero bytes, where strlen would stop at 2 and 0, so their length
        // of 4 is given outright.
        std::string b(starts[i % 6], i % 6 >= 4 ? 4 : std::strlen(starts[i % 6]));
        const int length = static_cast<int>(random() % 24);
        for (int k = 0; k < length; ++k) {
            const unsigned r = random();
            // About a third of the bytes are arbitrary. The others come from a literal of twelve
            // characters, and index 12 is its terminating zero, so zero bytes occur here too.
            b.push_back(r % 3 == 0 ? static_cast<char>(r >> 8) : static_cast<char>("A1 .:\r\n\xC3\xA9\xE2\x82\xAC"[r % 13]));
        }
        check(b);
    }
}
