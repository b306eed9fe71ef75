#include "las/las_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/log.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sequence length by lead byte, as the toolkit's UTF-8 decoder has it:
// 0 marks a byte that cannot start a sequence.
constexpr unsigned char Utf8Length(unsigned char c)
{
    if (c < 0x80)
        return 1;
    if (c < 0xC2)
        return 0;
    if (c < 0xE0)
        return 2;
    if (c < 0xF0)
        return 3;
    if (c < 0xF5)
        return 4;
    return 0;
}

// Decodes one sequence at p (p < end); answers its length, 0 when invalid.
std::size_t DecodeUtf8(const unsigned char* p, const unsigned char* end, wchar_t& code)
{
    const unsigned char lead = *p;
    const std::size_t length = Utf8Length(lead);
    if (length == 0 || static_cast<std::size_t>(end - p) < length)
        return 0;
    static constexpr unsigned char kLeadMask[] = {0x7F, 0x1F, 0x0F, 0x07};
    unsigned long value = lead & kLeadMask[length - 1];
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    code = static_cast<wchar_t>(value);
    return length;
}

enum class Bom { None, Utf8, Utf16, Utf32 };

// wxConvAuto's byte-order mark rule for text of at least four bytes (shorter
// text is left to wxConvAuto itself, which also declines to decide on a few
// bytes that could be the start of a longer character).
Bom DetectBom(std::string_view s)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF)
        return Bom::Utf8;
    if (at(0) == 0x00 && at(1) == 0x00 && at(2) == 0xFE && at(3) == 0xFF)
        return Bom::Utf32;
    if (at(0) == 0xFF && at(1) == 0xFE && at(2) == 0x00 && at(3) == 0x00)
        return Bom::Utf32;
    if ((at(0) == 0xFE && at(1) == 0xFF) || (at(0) == 0xFF && at(1) == 0xFE))
        return Bom::Utf16;
    return Bom::None;
}

// Text the size of a few characters goes through wxConvAuto whole: its rules
// for such short input (a possible mark, a possibly incomplete character)
// are its own business, and exactness costs nothing here.
constexpr std::size_t kShortText = 16;

} // namespace

ByteOrder DetectUnmarkedUtf16(std::string_view bytes)
{
    if (bytes.size() <= kShortText)
        return ByteOrder::None;
    const std::size_t n = std::min<std::size_t>(bytes.size(), 64) & ~std::size_t(1);
    bool little = true, big = true;
    for (std::size_t i = 0; i < n; i += 2) {
        little = little && bytes[i] != 0 && bytes[i + 1] == 0;
        big = big && bytes[i] == 0 && bytes[i + 1] != 0;
    }
    return little ? ByteOrder::Little : big ? ByteOrder::Big : ByteOrder::None;
}

bool IsTolerantUtf8(const char* begin, const char* end)
{
    auto p = reinterpret_cast<const unsigned char*>(begin);
    const auto e = reinterpret_cast<const unsigned char*>(end);
    while (p < e) {
        // 32 ASCII bytes at a time: the bulk of any log file.
        if (e - p >= 32) {
            std::uint64_t words[4];
            std::memcpy(words, p, 32);
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) == 0) {
                p += 32;
                continue;
            }
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        wchar_t code;
        const std::size_t length = DecodeUtf8(p, e, code);
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

NotText CheckText(const LasText& text)
{
    if (text.Encoding() != LasEncoding::Utf8 && text.Encoding() != LasEncoding::Latin1)
        return NotText::No;
    const std::string_view bytes = text.Bytes();
    if (std::memchr(bytes.data(), 0, bytes.size()))
        return NotText::NulBytes;
    if (text.Encoding() == LasEncoding::Utf8)
        return NotText::No;
    std::size_t control = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\v' && b != '\f') || (b >= 0x7F && b < 0xA0))
            ++control;
    }
    return control * 10 > bytes.size() ? NotText::ControlBytes : NotText::No;
}

LasText::~LasText()
{
    if (mapping_)
        munmap(mapping_, mappingSize_);
}

bool LasText::Load(const wxString& path)
{
    wxFile file;
    {
        wxLogNull quiet;  // told through Error() instead
        if (!file.Open(path, wxFile::read)) {
            error_ = wxString::Format("Cannot open \"%s\".", path);
            return false;
        }
    }
    struct stat info;
    if (fstat(file.fd(), &info) == 0 && S_ISREG(info.st_mode)) {
        if (!LoadBytes(file.fd(), static_cast<std::size_t>(info.st_size))) {
            error_ = wxString::Format("\"%s\" could not be read in full: it changed or failed while it was read.",
                                      path);
            return false;
        }
        return Detected(path);
    }
    // Not a regular file (a pipe, a device): read until the end.
    char block[65536];
    for (;;) {
        const ssize_t got = file.Read(block, sizeof block);
        if (got == wxInvalidOffset) {
            error_ = wxString::Format("\"%s\" could not be read.", path);
            return false;
        }
        if (got == 0)
            break;
        owned_.append(block, static_cast<std::size_t>(got));
    }
    bytes_ = owned_;
    return Detected(path);
}

bool LasText::Detected(const wxString& path)
{
    Detect();
    if (undecodable_)
        error_ = wxString::Format("Failed to convert \"%s\" to Unicode.", path);
    return !undecodable_;
}

namespace {

// Fresh memory for a whole file. Huge pages where the system offers them:
// with 4 KiB pages, the faults and TLB misses of a first touch cost more
// than reading the file; else the pages are made present at once, which
// is still cheaper than faulting them in one by one.
void* FreshPages(std::size_t length)
{
    constexpr int kPrivate = MAP_PRIVATE | MAP_ANONYMOUS;
    void* memory = mmap(nullptr, length, PROT_READ | PROT_WRITE, kPrivate, -1, 0);
    if (memory != MAP_FAILED && madvise(memory, length, MADV_HUGEPAGE) != 0) {
        munmap(memory, length);
        memory = mmap(nullptr, length, PROT_READ | PROT_WRITE, kPrivate | MAP_POPULATE, -1, 0);
    }
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    return memory;
}

} // namespace

bool LasText::LoadBytes(int fd, std::size_t length)
{
    if (length == 0) {
        bytes_ = {};
        return true;
    }
    void* memory = FreshPages(length);
    mapping_ = memory;
    mappingSize_ = length;
    char* into = static_cast<char*>(memory);
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = read(fd, into + got, std::min<std::size_t>(length - got, std::size_t(1) << 30));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;  // an error, or the file is shorter than it was
        got += static_cast<std::size_t>(n);
    }
    bytes_ = std::string_view(into, length);
    return true;
}

void LasText::Use(std::string_view bytes)
{
    bytes_ = bytes;
    Detect();
}

void LasText::Detect()
{
    const std::string_view all = bytes_;
    bytes_ = {};
    encoding_ = LasEncoding::None;
    if (all.empty())
        return;
    switch (all.size() <= kShortText ? Bom::Utf16 : DetectBom(all)) {
    case Bom::Utf8: {
        // With a mark there is no fallback: invalid UTF-8 fails the whole
        // conversion, and so does a file that is nothing but the mark.
        const std::string_view rest = all.substr(3);
        if (rest.empty() || !IsTolerantUtf8(rest.data(), rest.data() + rest.size()))
            return;
        bytes_ = rest;
        encoding_ = LasEncoding::Utf8;
        return;
    }
    case Bom::Utf16:
    case Bom::Utf32: {
        // Rare enough to decode whole with the toolkit, exactly as it would.
        const wxString decoded(all.data(), wxConvAuto(), all.size());
        if (decoded.empty()) {
            if (all.size() > 4)
                undecodable_ = true;
            return;
        }
        wide_ = decoded.ToStdWstring();
        encoding_ = LasEncoding::Wide;
        return;
    }
    case Bom::None:
        if (const ByteOrder order = DetectUnmarkedUtf16(all); order != ByteOrder::None) {
            const wxMBConvUTF16LE little;
            const wxMBConvUTF16BE big;
            const wxMBConv& conv = order == ByteOrder::Little ? static_cast<const wxMBConv&>(little) : big;
            const wxString decoded(all.data(), conv, all.size() & ~std::size_t(1));
            if (decoded.empty()) {
                undecodable_ = true;
                return;
            }
            wide_ = decoded.ToStdWstring();
            encoding_ = LasEncoding::Wide;
            return;
        }
        bytes_ = all;
        encoding_ = IsTolerantUtf8(all.data(), all.data() + all.size()) ? LasEncoding::Utf8
                                                                       : LasEncoding::Latin1;
        return;
    }
}

std::wstring LasText::Decode(const char* begin, const char* end) const
{
    std::wstring out;
    out.reserve(static_cast<std::size_t>(end - begin));
    auto p = reinterpret_cast<const unsigned char*>(begin);
    const auto e = reinterpret_cast<const unsigned char*>(end);
    if (encoding_ == LasEncoding::Latin1) {
        for (; p < e; ++p)
            out.push_back(static_cast<wchar_t>(*p));
        return out;
    }
    while (p < e) {
        wchar_t code = L'?';
        const std::size_t length = DecodeUtf8(p, e, code);
        // The range was validated with the file; a cut inside a sequence
        // cannot happen (ranges end at ASCII bytes), but stay bounded.
        out.push_back(code);
        p += length == 0 ? 1 : length;
    }
    return out;
}

std::string EncodeUtf8(const wxString& text)
{
    std::string out;
    out.reserve(text.length());
    for (wxUniChar ch : text) {
        unsigned long c = ch.GetValue();
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = 0xFFFD;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}
