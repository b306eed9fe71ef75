// Template files: lines of key=value, numbered tracks, curves and areas. The
// pieces of the reader that tests and other readers need on their own: the
// key table with its Lookup, and the value rules for reals, ints and bools.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

#include "common/item_name.h"
#include "common/reporter.h"

// The key/value pairs of one template file, held as UTF-8 text with a
// sorted index: a few bytes over the text of the lines kept, where a map of
// strings took 12 to 21 times the file's size.
class TemplateKeyTable {
public:
    // Adds one line of the file: trimmed at both ends; blank lines add
    // nothing; the key is the text before the first "=", the value the text
    // between the first and the second "=" (empty when there is none).
    // Lines whose key is of neither the general section ("All.") nor a
    // track ("Track") are not kept: no lookup asks for them.
    void AddLine(wxString line);
    // The value of the first line whose key is exactly `key` (letter case and
    // blanks count); nothing when no line has that key.
    std::optional<wxString> Lookup(const wxString& key) const;

private:
    struct Entry {
        std::size_t at; // the key, then the value, in text_
        std::size_t keyLength;
        std::size_t valueLength;
        std::string_view Key(const std::string& text) const { return {text.data() + at, keyLength}; }
    };
    std::string text_;
    mutable std::vector<Entry> entries_;
    mutable bool sorted_ = true;
};

// The keys a read looked up and did not find, told in one message at the
// end. Only the first kShown names are kept, so a junk file asking for
// millions of keys costs a count, not a list.
class MissingKeys {
public:
    static constexpr std::size_t kShown = kListedNames;
    void Add(const wxString& key);
    std::size_t Count() const { return count_; }
    // "The following keys are missing in the template file:", one key a line,
    // then "… and N more" past the first 30; titled "Message". Nothing when
    // no key was missing.
    void Report(const Reporter& reporter) const;

private:
    std::vector<wxString> shown_;
    std::size_t count_ = 0;
};

// Values as the C library reads them: leading blanks skipped, the longest
// valid prefix taken, 0 when there is none. Ints stop at a fraction ("1.5"
// reads 1) and saturate at the limits of a 32-bit int.
double ReadTemplateReal(const wxString& value);
int ReadTemplateInt(const wxString& value);
// True only for "true", "yes" and "1" in any letter case, the whole value.
bool ReadTemplateBool(const wxString& value);
