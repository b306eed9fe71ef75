// The characters of a LAS file, read from disk once. Encoding detection is the
// toolkit's automatic conversion (wxConvAuto): a byte-order mark selects its
// encoding; otherwise the text is UTF-8 when every byte sequence is valid
// UTF-8, else ISO-8859-1, wxConvAuto's single-byte fallback. UTF-8 and
// ISO-8859-1 text is walked as bytes (line ends, spaces, digits, "~", "." and
// ":" are the same bytes in both), so only header lines and odd number
// tokens are ever decoded. Text with a UTF-16 or UTF-32 mark is decoded whole,
// and so is UTF-16 without a mark (every other byte zero at the start, as
// some loggers write it), in the byte order those zeros show.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <wx/string.h>

enum class LasEncoding {
    None,    // no characters: empty, unreadable or not convertible
    Utf8,    // bytes() hold UTF-8 (without its byte-order mark)
    Latin1,  // bytes() hold ISO-8859-1
    Wide     // wide() holds the decoded text
};

class LasText {
public:
    LasText() = default;
    LasText(const LasText&) = delete;
    LasText& operator=(const LasText&) = delete;
    ~LasText();

    // Reads a file with ordinary reads (a file that shrinks meanwhile is an
    // error, never a signal). False when it cannot be opened, read in full
    // or decoded; Error() then says why, and the text has no characters.
    bool Load(const wxString& path);
    // Reads `length` bytes of an open file: the size the file had when it
    // was opened. False when the file ends sooner.
    bool LoadBytes(int fd, std::size_t length);
    const wxString& Error() const { return error_; }
    // The same detection on bytes held by the caller (tests, fuzzing); the
    // bytes must outlive the text.
    void Use(std::string_view bytes);

    LasEncoding Encoding() const { return encoding_; }
    std::string_view Bytes() const { return bytes_; }
    std::wstring_view Wide() const { return wide_; }

    // Decodes a range of Bytes() the way the toolkit decodes the whole file.
    std::wstring Decode(const char* begin, const char* end) const;

private:
    void Detect();
    // Detect() for a loaded file: false, with the reason in Error(), when
    // its marked or unmarked UTF-16 or UTF-32 cannot be decoded.
    bool Detected(const wxString& path);

    LasEncoding encoding_ = LasEncoding::None;
    std::string_view bytes_;
    std::wstring wide_;
    void* mapping_ = nullptr;
    std::size_t mappingSize_ = 0;
    std::string owned_;
    wxString error_;
    bool undecodable_ = false;
};

// Whether bytes read as UTF-8 or ISO-8859-1 are no text at all: they hold
// a NUL byte, or (not being UTF-8) control bytes make more than a tenth of
// them, as in a random or binary file. Answers the reason, or nothing.
enum class NotText { No, NulBytes, ControlBytes };
NotText CheckText(const LasText& text);

enum class ByteOrder { None, Little, Big };

// UTF-16 without a byte-order mark: more than a few characters, and in the
// first 64 bytes every other byte is zero and the bytes between are not.
ByteOrder DetectUnmarkedUtf16(std::string_view bytes);

// The toolkit's lenient UTF-8 check: lead bytes C2-F4 with the right number
// of continuation bytes (overlong three-byte forms and surrogates pass).
bool IsTolerantUtf8(const char* begin, const char* end);

// UTF-8 of a text for files and JSON; characters UTF-8 cannot hold (lone
// surrogates, values beyond U+10FFFF) become U+FFFD instead of failing.
std::string EncodeUtf8(const wxString& text);
