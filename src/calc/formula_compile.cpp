/*
 * Turns a typed formula into text that fparser can parse: curve references become variables c0,
 * c1, ... and pct calls become plain numbers. PrepareFormula runs one Compiler, which checks the
 * size, reads the bindings after '#', rewrites the body from left to right, then builds the
 * history text and parses. Bindings have to come before the body, because words are resolved
 * through them. The steps share the source bytes, the growing parser text with its map back to the
 * source, and the PreparedFormula they fill; the first failing step ends the run. ColumnPercentile
 * supplies the numbers for pct.
 */
#include "calc/formula_compile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "calc/petro_functions.h"

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// fparser's identifiers: a letter, '_' or any UTF-8 byte, then digits too.
bool IsNameStart(char c)
{
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would fail the test against
    // 0x80, so the comparison is made unsigned.
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || IsDigit(c);
}

std::string AsciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// n of "Xn" or "xn" (no leading zeros), or nothing.
std::optional<int> PositionName(const std::string& word)
{
    // At most 8 characters leaves at most 7 digits, which keeps std::stoi below from overflowing
    // an int. X12345678 is therefore an ordinary name, not a position.
    if (word.size() < 2 || word.size() > 8 || (word[0] != 'x' && word[0] != 'X'))
        return std::nullopt;
    // X0 and X10 are positions; X01 and X1A are not and fall back to being curve names.
    if (!std::all_of(word.begin() + 1, word.end(), IsDigit) || (word[1] == '0' && word.size() > 2))
        return std::nullopt;
    return std::stoi(word.substr(1));
}

// A curve name as the history writes it: bare when the formula would read it
// back as that name, otherwise in backquotes (or col("...") if it holds one).
wxString NameReference(const wxString& name)
{
    const std::string text = name.utf8_string();
    // A curve that is itself called X5 must be quoted, since a bare X5 would be read back as a
    // position.
    const bool bare = !text.empty() && IsNameStart(text[0]) &&
                      std::all_of(text.begin(), text.end(), IsNameChar) && !PositionName(text);
    if (bare)
        return name;
    // QuotedName ends a backquoted name at the next backquote, so a name holding one needs the col
    // form.
    if (!name.Contains("`"))
        return "`" + name + "`";
    return "col(\"" + name + "\")";
}

class Compiler {
public:
    Compiler(const LasData& dataset, const wxString& formula, PreparedFormula& out)
        : dataset_(dataset), src_(formula.utf8_string()), out_(out)
    {
    }

    bool Run()
    {
        // Comes first so that a formula nested too deeply is refused before fparser recurses into
        // it.
        if (!CheckSize())
            return false;
        const std::size_t end = BodyEnd();
        if (end < src_.size() && !ReadBindings(end + 1))
            return false;
        if (!Rewrite(end))
            return false;
        // Tested after the whole body is rewritten, so that one message lists all the missing
        // curves, and before Parse, which would otherwise accept the zeros emitted in their place.
        if (!missing_.empty())
            return MissingCurves();
        // Needs positions_, which Rewrite fills as it resolves words.
        out_.historyText = HistoryText(end);
        return Parse(end);
    }

private:
    bool Fail(const wxString& message, std::size_t at)
    {
        out_.error = message;
        out_.errorPosition = CharIndex(at);
        return false;
    }

    int CharIndex(std::size_t byte) const
    {
        byte = std::min(byte, src_.size());
        // Counts the bytes that do not continue a UTF-8 character (10xxxxxx). In "é+1" the '+' is
        // byte 2 but character 1, because the second byte of "é" is skipped.
        return static_cast<int>(std::count_if(src_.begin(), src_.begin() + static_cast<long>(byte), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    }

    wxString Text(std::size_t from, std::size_t to) const
    {
        return wxString::FromUTF8(src_.data() + from, to - from);
    }

    // A syntax error: the reason, the character and the formula marked there.
    bool SyntaxError(const wxString& reason, std::size_t at)
    {
        at = std::min(at, src_.size());
        // Called only to set errorPosition; the message is composed below, where the zero-based
        // position is shown counting from 1.
        Fail("", at);
        const wxString before = Text(0, at), after = Text(at, src_.size());
        // At most 40 characters on each side of the marker. Line breaks are then turned into
        // spaces so the excerpt stays on one line.
        wxString shown = before.Right(40) + wxString(L"\u25B8") + after.Left(40);
        shown.Replace("\r", " ");
        shown.Replace("\n", " ");
        out_.error = wxString::Format("%s at character %d:\n%s", reason, out_.errorPosition + 1, shown);
        return false;
    }

    bool CheckSize()
    {
        int depth = 0;
        for (std::size_t i = 0; i < src_.size(); ++i) {
            // Brackets inside a quoted name are text, not nesting, so the scan jumps to the
            // closing quote.
            if (src_[i] == '`' || src_[i] == '"') {
                const std::size_t close = src_.find(src_[i], i + 1);
                if (close == std::string::npos)
                    break;
                i = close;
            } else if (src_[i] == '(' && ++depth > kMaxFormulaNesting) {
                return Fail(wxString::Format("The formula is nested too deeply: more than %d brackets "
                                             "inside each other.", kMaxFormulaNesting), i);
            } else if (src_[i] == ')') {
                --depth;
            }
        }
        // The limit is in characters, not bytes, so accented curve names do not count double. The
        // text after '#' counts too.
        const std::size_t length = static_cast<std::size_t>(CharIndex(src_.size()));
        if (length > static_cast<std::size_t>(kMaxFormulaLength))
            return Fail(wxString::Format("The formula is too long: %zu characters, at most %d.", length,
                                         kMaxFormulaLength), kMaxFormulaLength);
        return true;
    }

    // Where the formula ends and the "# Xn=NAME" list begins.
    std::size_t BodyEnd() const
    {
        for (std::size_t i = 0; i < src_.size(); ++i) {
            // A '#' inside quotes belongs to the curve name: in `A#1`+2 the body is the whole
            // text.
            if (src_[i] == '`' || src_[i] == '"') {
                const std::size_t close = src_.find(src_[i], i + 1);
                if (close == std::string::npos)
                    return src_.size();
                i = close;
            } else if (src_[i] == '#') {
                return i;
            }
        }
        return src_.size();
    }

    std::size_t SkipSpace(std::size_t i) const
    {
        while (i < src_.size() && IsSpace(src_[i]))
            ++i;
        return i;
    }

    std::size_t NameEnd(std::size_t i) const
    {
        // Returns i itself when no name character stands there, which callers use as "no name". It
        // also accepts a leading digit, so a caller that needs a real identifier must test
        // IsNameStart as well.
        while (i < src_.size() && IsNameChar(src_[i]))
            ++i;
        return i;
    }

    // A curve written as `NAME` or col("NAME") at i: the name and the end.
    std::optional<std::pair<wxString, std::size_t>> QuotedName(std::size_t i) const
    {
        // The returned end is the byte after the closing quote or bracket. The search covers all
        // of src_, not just the body, so Rewrite and Word compare that end with the end of the
        // body.
        if (i < src_.size() && src_[i] == '`') {
            const std::size_t close = src_.find('`', i + 1);
            if (close == std::string::npos)
                return std::nullopt;
            return std::make_pair(Text(i + 1, close), close + 1);
        }
        const std::size_t wordEnd = NameEnd(i);
        // Letter case and spaces around the bracket and quotes are free, as in COL ( "DT-1" ). The
        // text between the quotes is taken exactly, spaces included.
        if (AsciiLower(src_.substr(i, wordEnd - i)) != "col")
            return std::nullopt;
        std::size_t j = SkipSpace(wordEnd);
        if (j >= src_.size() || src_[j] != '(')
            return std::nullopt;
        j = SkipSpace(j + 1);
        if (j >= src_.size() || src_[j] != '"')
            return std::nullopt;
        const std::size_t close = src_.find('"', j + 1);
        if (close == std::string::npos)
            return std::nullopt;
        const std::size_t k = SkipSpace(close + 1);
        if (k >= src_.size() || src_[k] != ')')
            return std::nullopt;
        return std::make_pair(Text(j + 1, close), k + 1);
    }

    bool ReadBindings(std::size_t i)
    {
        const wxString reason = "Syntax error: expected X<n>=NAME after #";
        // Each turn reads one Xn=NAME and its comma. An empty list or a trailing comma is
        // accepted, because the loop ends wherever only space is left.
        for (;;) {
            i = SkipSpace(i);
            if (i >= src_.size())
                return true;
            const std::size_t wordEnd = NameEnd(i);
            const auto n = PositionName(src_.substr(i, wordEnd - i));
            std::size_t j = SkipSpace(wordEnd);
            if (!n || j >= src_.size() || src_[j] != '=')
                return SyntaxError(reason, i);
            j = SkipSpace(j + 1);
            wxString name;
            // Tried before the bare name, or the col of col("DT-1") would be taken as a curve
            // called "col".
            if (auto quoted = QuotedName(j)) {
                name = quoted->first;
                j = quoted->second;
            } else if (NameEnd(j) > j) {
                name = Text(j, NameEnd(j));
                j = NameEnd(j);
            } else {
                return SyntaxError(reason, j);
            }
            // A position bound twice keeps its last name. The name is not looked up yet, so a
            // binding the body never uses may name a curve the dataset lacks.
            bindings_[*n] = name;
            i = SkipSpace(j);
            if (i < src_.size() && src_[i] != ',')
                return SyntaxError(reason, i);
            // Steps over the comma, or one past the end of the text, which SkipSpace and the test
            // at the top of the loop both allow.
            ++i;
        }
    }

    // The parser variable of column k, added on first use.
    void EmitColumn(int k, std::size_t origin)
    {
        const auto found = std::find(out_.columns.begin(), out_.columns.end(), k);
        // Taken before push_back, which may invalidate the iterator. For a new column it equals
        // the old size, which is the place the column is about to get.
        const std::size_t index = static_cast<std::size_t>(found - out_.columns.begin());
        if (found == out_.columns.end())
            out_.columns.push_back(k);
        // With NEUT in column 4 and GR in column 1, NEUT/GR+NEUT gives columns {4, 1} and the text
        // " c0 / c1 + c0 ". The spaces keep a variable from merging with a digit or letter beside
        // it.
        Emit(" c" + std::to_string(index) + " ", origin);
    }

    void Emit(const std::string& text, std::size_t origin)
    {
        // text_ and origin_ must grow by the same number of bytes, or Parse would map an error to
        // the wrong place. All bytes of one insertion point to the same source byte.
        text_ += text;
        origin_.insert(origin_.end(), text.size(), origin);
    }

    // A bare word that is not a function call: a position or a curve name.
    std::optional<int> ResolveWord(const std::string& word)
    {
        // Answers a column, -1 for a bound position whose curve is missing, or nothing for an
        // unknown word. A binding wins over the plain position, and the position wins over a curve
        // of the same name.
        if (const auto n = PositionName(word)) {
            if (const auto bound = bindings_.find(*n); bound != bindings_.end()) {
                const int k = dataset_.FindColumn(bound->second);
                if (k < 0) {
                    const wxString what = bound->second + " (X" + std::to_string(*n) + ")";
                    // A missing curve used several times is listed once.
                    if (std::find(missing_.begin(), missing_.end(), what) == missing_.end())
                        missing_.push_back(what);
                    return -1;
                }
                positions_[*n] = k;
                return k;
            }
            // A position past the last column is not yet an error: with 10 columns, X50 goes on to
            // the look-up below and may be a curve really named X50.
            if (*n < dataset_.GetColumnCount()) {
                positions_[*n] = *n;
                return *n;
            }
        }
        const int k = dataset_.FindColumn(wxString::FromUTF8(word));
        if (k < 0)
            return std::nullopt;
        return k;
    }

    // A curve as the argument of pct: `NAME`, col("NAME"), Xn or a name.
    std::optional<std::pair<int, std::size_t>> CurveArgument(std::size_t i)
    {
        if (auto quoted = QuotedName(i)) {
            const int k = dataset_.FindColumn(quoted->first);
            if (k < 0)
                return std::nullopt;
            return std::make_pair(k, quoted->second);
        }
        const std::size_t end = NameEnd(i);
        // The first test also covers the end of the text, so src_[i] is not read there.
        if (end == i || !IsNameStart(src_[i]))
            return std::nullopt;
        const auto k = ResolveWord(src_.substr(i, end - i));
        if (!k)
            return std::nullopt;
        return std::make_pair(*k, end);
    }

    // pct(CURVE, p) at `start`, the opening bracket at `open`: the value, once.
    bool Percentile(std::size_t start, std::size_t open, std::size_t& next)
    {
        const wxString usage = "pct needs a curve and a percentage from 0 to 100, as in pct(GR, 5)";
        std::size_t i = SkipSpace(open + 1);
        const auto curve = CurveArgument(i);
        if (!curve)
            return SyntaxError(usage, i);
        i = SkipSpace(curve->second);
        if (i >= src_.size() || src_[i] != ',')
            return SyntaxError(usage, i);
        i = SkipSpace(i + 1);
        double p = 0;
        // from_chars ignores the locale and does not skip leading space, hence the SkipSpace
        // before it.
        const auto [end, ec] = std::from_chars(src_.data() + i, src_.data() + src_.size(), p);
        // Written as a negated range so that NaN, which from_chars can read from "nan", is refused
        // as well.
        if (ec != std::errc() || !(p >= 0 && p <= 100))
            return SyntaxError(usage, i);
        i = SkipSpace(static_cast<std::size_t>(end - src_.data()));
        if (i >= src_.size() || src_[i] != ')')
            return SyntaxError(usage, i);
        next = i + 1;
        // The zero only holds the place: missing_ is not empty by now, so Run stops before the
        // text is parsed.
        if (curve->first < 0) { // a bound position whose curve is missing: said later
            Emit(" 0 ", start);
            return true;
        }
        // Keyed by column rather than by spelling, so pct(GR, 5) and pct(X1, 5) share one search
        // when X1 is GR.
        const auto key = std::make_pair(curve->first, p);
        auto cached = percentiles_.find(key);
        if (cached == percentiles_.end())
            cached = percentiles_.emplace(key, ColumnPercentile(dataset_, curve->first, p)).first;
        if (std::isnan(cached->second)) {
            // A percentile of no values makes the whole result null. EvaluateFormula then returns
            // before evaluating a row; the zero just lets the rest of the formula be checked for
            // syntax.
            out_.nullEverywhere = true;
            Emit(" 0 ", start);
        } else {
            char number[40];
            // 17 significant digits give back the same double when parsed. The brackets keep a
            // negative value whole: with a percentile of -3, pct(GR, 5)^2 becomes (-3)^2, which
            // squares the -3.
            std::snprintf(number, sizeof number, " (%.17g) ", cached->second);
            Emit(number, start);
        }
        return true;
    }

    bool Rewrite(std::size_t end)
    {
        std::size_t i = 0;
        while (i < end) {
            const char c = src_[i];
            if (c == '`') {
                const auto quoted = QuotedName(i);
                if (!quoted || quoted->second > end)
                    return SyntaxError("Syntax error: a curve name in backquotes is not closed", i);
                const int k = dataset_.FindColumn(quoted->first);
                if (k < 0)
                    return Fail("Unknown curve: " + quoted->first, i);
                EmitColumn(k, i);
                // Tested before names, so that the 'e' of 1e5 is not taken for a curve.
                i = quoted->second;
            } else if (IsDigit(c) || (c == '.' && i + 1 < end && IsDigit(src_[i + 1]))) {
                const std::size_t start = i;
                // Takes any run of digits and dots; something like 1.2.3 is passed on whole for
                // the parser to judge.
                while (i < end && (IsDigit(src_[i]) || src_[i] == '.'))
                    ++i;
                if (i < end && (src_[i] == 'e' || src_[i] == 'E')) {
                    std::size_t j = i + 1;
                    if (j < end && (src_[j] == '+' || src_[j] == '-'))
                        ++j;
                    // The 'e' belongs to the number only if digits follow: 2e-3 is copied whole,
                    // while 2exp(1) gives "2" and leaves exp to be read as a name.
                    if (j < end && IsDigit(src_[j])) {
                        while (j < end && IsDigit(src_[j]))
                            ++j;
                        i = j;
                    }
                }
                Emit(src_.substr(start, i - start), start);
            } else if (IsNameStart(c)) {
                if (!Word(i, end))
                    return false;
            } else {
                // Operators, brackets and commas pass through unchanged, and any white space
                // becomes one plain space.
                Emit(std::string(1, IsSpace(c) ? ' ' : c), i);
                ++i;
            }
        }
        return true;
    }

    // A name at i: a function call, col("..."), pct(...), a position or a curve.
    bool Word(std::size_t& i, std::size_t end)
    {
        const std::size_t wordEnd = std::min(NameEnd(i), end);
        const std::string word = src_.substr(i, wordEnd - i);
        const std::string lower = AsciiLower(word);
        const std::size_t next = SkipSpace(wordEnd);
        // The bracket decides: SIN(GR) is a function call, while SIN without a bracket is looked
        // up as a curve.
        if (next < end && src_[next] == '(') {
            if (lower == "col") {
                const auto quoted = QuotedName(i);
                if (!quoted || quoted->second > end)
                    return SyntaxError("col needs a curve name in double quotes, as in col(\"DT-1\")", i);
                const int k = dataset_.FindColumn(quoted->first);
                if (k < 0)
                    return Fail("Unknown curve: " + quoted->first, i);
                EmitColumn(k, i);
                i = quoted->second;
                return true;
            }
            if (lower == "pct") {
                std::size_t after = 0;
                if (!Percentile(i, next, after))
                    return false;
                i = after;
                return true;
            }
            // Changes how rows are treated later: null samples reach the parser as NaN instead of
            // making the row null.
            if (lower == "isnull")
                out_.seesNulls = true;
            // Registered function names are matched with their case, so SIN has to become sin.
            // Only the name is emitted; Rewrite goes on at the bracket and resolves the curves
            // inside. An unknown function is noticed in Parse.
            Emit(lower, i);
            i = wordEnd;
            return true;
        }
        const auto k = ResolveWord(word);
        if (!k)
            return Fail("Unknown curve or function: " + wxString::FromUTF8(word), i);
        if (*k >= 0)
            EmitColumn(*k, i);
        else
            Emit(" 0 ", i); // a missing bound curve, said once the whole formula is read
        i = wordEnd;
        return true;
    }

    bool MissingCurves()
    {
        // errorPosition stays at -1, since the message may concern several places in the formula.
        wxString list;
        for (const wxString& name : missing_)
            list += (list.empty() ? "" : ", ") + name;
        out_.error = (missing_.size() == 1 ? "Missing curve: " : "Missing curves: ") + list;
        return false;
    }

    wxString HistoryText(std::size_t end) const
    {
        wxString body = Text(0, end);
        body.Replace("\r", " ");
        body.Replace("\n", " ");
        body.Trim(true).Trim(false);
        wxString names;
        // Lists the positions used, in rising order, with the names their columns hold now;
        // bindings that were not used drop out. X1/X4 over GR and NEUT becomes "X1/X4  # X1=GR,
        // X4=NEUT", which reads back to the same curves even after columns have moved.
        for (const auto& [n, k] : positions_) {
            const wxString name = dataset_.GetColumnName(k);
            if (!name.Strip(wxString::both).empty())
                names += (names.empty() ? "" : ", ") + wxString::Format("X%d=", n) +
                         NameReference(name.Strip(wxString::both));
        }
        return names.empty() ? body : body + "  # " + names;
    }

    bool Parse(std::size_t end)
    {
        std::string variables;
        // The order must match out_.columns, because Eval takes its values by place, not by name.
        for (std::size_t v = 0; v < out_.columns.size(); ++v)
            variables += (v ? ",c" : "c") + std::to_string(v);
        // Has to precede Parse, which knows only the functions registered by then.
        petro::AddFunctions(out_.parser);
        // Gives -1 on success, otherwise the index in text_ where parsing stopped.
        const int at = out_.parser.Parse(text_, variables, /*useDegrees*/ false);
        out_.parserText = text_;
        out_.variables = variables;
        if (at < 0) {
            out_.ok = true;
            return true;
        }
        // An error at the very end of text_ has no entry in origin_ and is placed at the end of
        // the body.
        const std::size_t origin = static_cast<std::size_t>(at) < origin_.size() ? origin_[at] : end;
        // Shows the name from the source, so the user sees SINN as typed and not the lower-case
        // form the parser was given.
        if (out_.parser.GetParseErrorType() == FunctionParser::UNKNOWN_IDENTIFIER && origin < end &&
            IsNameStart(src_[origin]))
            return Fail("Unknown curve or function: " + Text(origin, NameEnd(origin)), origin);
        return SyntaxError(wxString::FromUTF8(out_.parser.ErrorMsg()), origin);
    }

    // Both references must outlive the Compiler; PrepareFormula uses it within a single statement.
    const LasData& dataset_;
    // UTF-8, and const because the byte offsets passed between the methods and kept in origin_
    // must stay valid.
    const std::string src_;
    PreparedFormula& out_;
    std::string text_;                 // the parser's text
    std::vector<std::size_t> origin_;  // byte of src_ each byte of text_ came from
    std::map<int, wxString> bindings_; // "# Xn=NAME"
    std::map<int, int> positions_;     // Xn used -> column it stands for
    std::vector<wxString> missing_;
    std::map<std::pair<int, double>, double> percentiles_;
};

} // namespace

PreparedFormula PrepareFormula(const LasData& dataset, const wxString& formula)
{
    PreparedFormula prepared;
    // The answer of Run can be dropped: ok is set only by a successful Parse, and any failure
    // leaves it false with error filled in.
    Compiler(dataset, formula, prepared).Run();
    return prepared;
}

// Without a copy of the column: a histogram of the values finds the bucket
// that holds the wanted rank, and only that bucket's values are ordered. A
// copy of a million values costs more in fresh memory than the whole search.
double ColumnPercentile(const LasData& dataset, int column, double p)
{
    if (column < 0 || column >= dataset.GetColumnCount())
        return std::nan("");
    const std::vector<double>& all = dataset.GetColumns()[column].values;
    const double null = dataset.GetNullValue();
    // The NaN test stands apart because NaN compares unequal to everything, so a NaN sample would
    // pass the first test.
    const auto present = [null](double v) { return v != null && !std::isnan(v); };
    std::size_t count = 0;
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (double v : all) {
        if (present(v)) {
            ++count;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    if (count == 0)
        return std::nan("");
    // Covers a single value and a constant curve, and keeps the division by (high - low) below
    // from dividing by zero.
    if (low == high)
        return low;

    constexpr std::size_t kBuckets = 4096;
    // If the range overflows to infinity, a scale of 0 puts every value in bucket 0, and select
    // orders them all: slower, but still right.
    const double scale = std::isfinite(high - low) ? kBuckets / (high - low) : 0.0;
    const auto bucket = [&](double v) {
        // The highest value would land one past the end: from 0 to 100 the scale is 40.96, so 50
        // falls in bucket 2048 and 100 in 4096, which is cut to 4095. A larger value never gets a
        // lower bucket, which select depends on.
        return scale == 0.0 ? 0 : std::min(kBuckets - 1, static_cast<std::size_t>((v - low) * scale));
    };
    std::vector<std::size_t> counts(kBuckets);
    for (double v : all)
        if (present(v))
            ++counts[bucket(v)];
    // The k-th smallest value (from 0).
    const auto select = [&](std::size_t k) {
        std::size_t b = 0, before = 0;
        // k must be below count, or this would run past the last bucket. With counts 3, 0, 5 and k
        // = 4 it stops at bucket 2 with before = 3, so the wanted value is number 1 (from 0) in
        // that bucket.
        while (before + counts[b] <= k)
            before += counts[b++];
        std::vector<double> members;
        members.reserve(counts[b]);
        for (double v : all)
            if (present(v) && bucket(v) == b)
                members.push_back(v);
        const auto nth = members.begin() + static_cast<long>(k - before);
        std::nth_element(members.begin(), nth, members.end());
        return *nth;
    };
    // For 10, 20, 30, 40 and p = 50 the rank is 1.5: below is 20, the next value is 30, and the
    // result is 25.
    const double rank = p / 100.0 * static_cast<double>(count - 1);
    const auto k = static_cast<std::size_t>(std::floor(rank));
    const double below = select(k);
    const double fraction = rank - static_cast<double>(k);
    // A whole rank needs no neighbour, which saves another pass over the column; at p = 100 there
    // is none.
    if (fraction == 0.0 || k + 1 >= count)
        return below;
    return below + fraction * (select(k + 1) - below);
}
