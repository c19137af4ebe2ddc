#include "item_reader/scalar_types.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace item_reader {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A little cursor for the resolver's patterns: each step consumes and says whether it matched.
struct Cursor {
    std::string_view s;
    size_t i = 0;
    bool end() const { return i >= s.size(); }
    char peek(size_t ahead = 0) const { return i + ahead < s.size() ? s[i + ahead] : '\0'; }
    bool take(char c)
    {
        if (peek() != c || end())
            return false;
        ++i;
        return true;
    }
    bool takeSign() { return take('-') || take('+'); }
    // One character of the set, then any number of the set or '_'.
    template <typename First, typename Rest>
    bool run(First first, Rest rest)
    {
        if (end() || !first(peek()))
            return false;
        ++i;
        while (!end() && (rest(peek()) || peek() == '_'))
            ++i;
        return true;
    }
    size_t digits(size_t most)
    {
        size_t n = 0;
        while (n < most && !end() && IsDigit(peek())) {
            ++i;
            ++n;
        }
        return n;
    }
};

// (?::[0-5]?[0-9])+ : one or more sexagesimal groups.
bool TakeSexagesimal(Cursor &c)
{
    size_t groups = 0;
    while (c.peek() == ':' && !c.end()) {
        const size_t at = c.i;
        ++c.i;
        if (!IsDigit(c.peek())) {
            c.i = at;
            break;
        }
        if (c.peek() >= '0' && c.peek() <= '5' && IsDigit(c.peek(1)) && c.i + 1 < c.s.size())
            c.i += 2;
        else
            c.i += 1;
        ++groups;
    }
    return groups > 0;
}

bool MatchesFloat(std::string_view s)
{
    const auto digit = [](char ch) { return IsDigit(ch); };
    const auto exponent = [](Cursor &c) {
        // (?:[eE][-+][0-9]+)?
        const size_t at = c.i;
        if ((c.take('e') || c.take('E')) && c.takeSign() && c.digits(SIZE_MAX) > 0)
            return;
        c.i = at;
    };
    {   // [-+]?(?:[0-9][0-9_]*)\.[0-9_]*(?:[eE][-+][0-9]+)?
        Cursor c{s};
        c.takeSign();
        if (c.run(digit, digit) && c.take('.')) {
            while (!c.end() && (IsDigit(c.peek()) || c.peek() == '_'))
                ++c.i;
            exponent(c);
            if (c.end())
                return true;
        }
    }
    {   // \.[0-9][0-9_]*(?:[eE][-+][0-9]+)?
        Cursor c{s};
        if (c.take('.') && c.run(digit, digit)) {
            exponent(c);
            if (c.end())
                return true;
        }
    }
    {   // [-+]?[0-9][0-9_]*(?::[0-5]?[0-9])+\.[0-9_]*
        Cursor c{s};
        c.takeSign();
        if (c.run(digit, digit) && TakeSexagesimal(c) && c.take('.')) {
            while (!c.end() && (IsDigit(c.peek()) || c.peek() == '_'))
                ++c.i;
            if (c.end())
                return true;
        }
    }
    {   // [-+]?\.(?:inf|Inf|INF) and \.(?:nan|NaN|NAN)
        std::string_view rest = s;
        const bool signed_ = !rest.empty() && (rest[0] == '-' || rest[0] == '+');
        if (signed_)
            rest.remove_prefix(1);
        if (rest == ".inf" || rest == ".Inf" || rest == ".INF")
            return true;
        if (!signed_ && (rest == ".nan" || rest == ".NaN" || rest == ".NAN"))
            return true;
    }
    return false;
}

bool MatchesInt(std::string_view s)
{
    const auto binary = [](char ch) { return ch == '0' || ch == '1'; };
    const auto octal = [](char ch) { return ch >= '0' && ch <= '7'; };
    const auto digit = [](char ch) { return IsDigit(ch); };
    const auto nonZero = [](char ch) { return ch >= '1' && ch <= '9'; };
    const auto hex = [](char ch) { return IsHexDigit(ch); };
    const auto underscoreRun = [](Cursor &c, auto set) {
        // [set_]+
        size_t n = 0;
        while (!c.end() && (set(c.peek()) || c.peek() == '_')) {
            ++c.i;
            ++n;
        }
        return n > 0;
    };
    {   // [-+]?0b[0-1_]+
        Cursor c{s};
        c.takeSign();
        if (c.take('0') && c.take('b') && underscoreRun(c, binary) && c.end())
            return true;
    }
    {   // [-+]?0[0-7_]+
        Cursor c{s};
        c.takeSign();
        if (c.take('0') && underscoreRun(c, octal) && c.end())
            return true;
    }
    {   // [-+]?(?:0|[1-9][0-9_]*)
        Cursor c{s};
        c.takeSign();
        if (c.take('0') ? c.end() : (c.run(nonZero, digit) && c.end()))
            return true;
    }
    {   // [-+]?0x[0-9a-fA-F_]+
        Cursor c{s};
        c.takeSign();
        if (c.take('0') && c.take('x') && underscoreRun(c, hex) && c.end())
            return true;
    }
    {   // [-+]?[1-9][0-9_]*(?::[0-5]?[0-9])+
        Cursor c{s};
        c.takeSign();
        if (c.run(nonZero, digit) && TakeSexagesimal(c) && c.end())
            return true;
    }
    return false;
}

struct Timestamp {
    int year = 0, month = 0, day = 0;
    bool hasTime = false;
    int hour = 0, minute = 0, second = 0;
    int micro = 0;
    bool hasZone = false;
    int zoneMinutes = 0; // east of UTC
    int zoneHour = 0;
};

// The constructor's pattern, looser than the resolver's: one- or two-digit month and day
// in every form. Python's "$" also accepts one final line break.
std::optional<Timestamp> ParseTimestamp(std::string_view s)
{
    if (!s.empty() && s.back() == '\n')
        s.remove_suffix(1);
    Cursor c{s};
    Timestamp t;
    const auto number = [&](size_t least, size_t most, int &out) {
        const size_t at = c.i;
        const size_t n = c.digits(most);
        if (n < least) {
            c.i = at;
            return false;
        }
        out = std::atoi(std::string(s.substr(at, n)).c_str());
        return true;
    };
    if (!number(4, 4, t.year) || !c.take('-') || !number(1, 2, t.month) || !c.take('-') || !number(1, 2, t.day))
        return std::nullopt;
    if (c.end())
        return t;
    if (!c.take('T') && !c.take('t')) {
        size_t blanks = 0;
        while (c.peek() == ' ' || c.peek() == '\t') {
            ++c.i;
            ++blanks;
        }
        if (blanks == 0)
            return std::nullopt;
    }
    t.hasTime = true;
    if (!number(1, 2, t.hour) || !c.take(':') || !number(2, 2, t.minute) || !c.take(':')
        || !number(2, 2, t.second))
        return std::nullopt;
    if (c.take('.')) {
        const size_t at = c.i;
        const size_t n = c.digits(SIZE_MAX);
        std::string fraction(s.substr(at, std::min<size_t>(n, 6)));
        while (fraction.size() < 6)
            fraction += '0';
        t.micro = std::atoi(fraction.c_str());
    }
    if (c.end())
        return t;
    const size_t beforeBlanks = c.i;
    while (c.peek() == ' ' || c.peek() == '\t')
        ++c.i;
    if (c.take('Z')) {
        t.hasZone = true;
    } else if (c.peek() == '-' || c.peek() == '+') {
        const bool west = c.peek() == '-';
        ++c.i;
        int minutes = 0;
        if (!number(1, 2, t.zoneHour))
            return std::nullopt;
        if (c.peek() == ':' && IsDigit(c.peek(1))) {
            ++c.i;
            if (!number(2, 2, minutes))
                return std::nullopt;
        }
        t.hasZone = true;
        t.zoneMinutes = (west ? -1 : 1) * (t.zoneHour * 60 + minutes);
    } else {
        c.i = beforeBlanks;
    }
    if (!c.end())
        return std::nullopt;
    return t;
}

int DaysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        return 29;
    return days[size_t(month - 1)];
}

bool ValidTimestamp(const Timestamp &t)
{
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month))
        return false;
    if (!t.hasTime)
        return true;
    if (t.hour > 23 || t.minute > 59 || t.second > 59)
        return false;
    return std::abs(t.zoneMinutes) < 24 * 60;
}

bool IsPythonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view StripSpaces(std::string_view s)
{
    while (!s.empty() && IsPythonSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsPythonSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string WithoutUnderscores(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '_')
            out += c;
    return out;
}

int DigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

// Python's int(text, base) on a text without underscores: spaces around, a sign, digits.
std::optional<qint64> PythonInt(std::string_view s, int base, bool *tooLarge = nullptr)
{
    s = StripSpaces(s);
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    // Python's integers have no limit; past 64 bits only the digits' validity matters here.
    qint64 value = 0;
    for (char c : s) {
        const int d = DigitValue(c);
        if (d >= base)
            return std::nullopt;
        if (value <= (std::numeric_limits<qint64>::max() - d) / base)
            value = value * base + d;
        else if (tooLarge)
            *tooLarge = true;
    }
    return negative ? -value : value;
}

// construct_yaml_int: the value, or nothing when Python raises.
std::optional<qint64> BuildInt(std::string_view text, bool *tooLarge = nullptr)
{
    std::string v = WithoutUnderscores(text);
    if (v.empty())
        return std::nullopt;
    int sign = 1;
    if (v[0] == '-')
        sign = -1;
    if (v[0] == '+' || v[0] == '-')
        v.erase(0, 1);
    if (v == "0")
        return 0;
    std::optional<qint64> value;
    if (v.rfind("0b", 0) == 0) {
        value = PythonInt(std::string_view(v).substr(2), 2, tooLarge);
    } else if (v.rfind("0x", 0) == 0) {
        value = PythonInt(std::string_view(v).substr(2), 16, tooLarge);
    } else if (!v.empty() && v[0] == '0') {
        value = PythonInt(v, 8, tooLarge);
    } else if (v.find(':') != std::string::npos) {
        qint64 total = 0;
        size_t from = 0;
        while (true) {
            const size_t colon = v.find(':', from);
            const auto part = PythonInt(std::string_view(v).substr(from, colon - from), 10, tooLarge);
            if (!part)
                return std::nullopt;
            if (total > (std::numeric_limits<qint64>::max() - *part) / 60 && tooLarge)
                *tooLarge = true;
            else
                total = total * 60 + *part;
            if (colon == std::string::npos)
                break;
            from = colon + 1;
        }
        value = total;
    } else {
        value = PythonInt(v, 10, tooLarge);
    }
    if (!value)
        return std::nullopt;
    return sign * *value;
}

// Python's float(text) on a lower-case text without underscores.
std::optional<double> PythonFloat(std::string_view s)
{
    s = StripSpaces(s);
    std::string_view body = s;
    bool negative = false;
    if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body == "inf" || body == "infinity")
        return negative ? -HUGE_VAL : HUGE_VAL;
    if (body == "nan")
        return std::nan("");
    Cursor c{body};
    const size_t whole = c.digits(SIZE_MAX);
    size_t fraction = 0;
    if (c.take('.'))
        fraction = c.digits(SIZE_MAX);
    if (whole + fraction == 0)
        return std::nullopt;
    if (c.take('e')) {
        c.takeSign();
        if (c.digits(SIZE_MAX) == 0)
            return std::nullopt;
    }
    if (!c.end())
        return std::nullopt;
    return std::strtod(std::string(s).c_str(), nullptr);
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// construct_yaml_float: the value, or nothing when Python raises.
std::optional<double> BuildFloat(std::string_view text)
{
    std::string v = Lower(WithoutUnderscores(text));
    if (v.empty())
        return std::nullopt;
    double sign = 1;
    if (v[0] == '-')
        sign = -1;
    if (v[0] == '+' || v[0] == '-')
        v.erase(0, 1);
    if (v == ".inf")
        return sign * HUGE_VAL;
    if (v == ".nan")
        return std::nan("");
    if (v.find(':') != std::string::npos) {
        double total = 0;
        size_t from = 0;
        while (true) {
            const size_t colon = v.find(':', from);
            const auto part = PythonFloat(std::string_view(v).substr(from, colon - from));
            if (!part)
                return std::nullopt;
            total = total * 60 + *part;
            if (colon == std::string::npos)
                break;
            from = colon + 1;
        }
        return sign * total;
    }
    const auto value = PythonFloat(v);
    if (!value)
        return std::nullopt;
    return sign * *value;
}

bool IsBase64Letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '+' || c == '/';
}

// base64.decodebytes in its lenient mode: other characters are skipped; the letters must
// end on a whole group or be padded to one.
bool DecodableBase64(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false; // not ASCII
    int inGroup = 0;
    int pads = 0;
    for (char c : s) {
        if (c == '=') {
            if (inGroup >= 2 && inGroup + ++pads >= 4)
                return true;
            continue;
        }
        if (!IsBase64Letter(c))
            continue;
        pads = 0;
        inGroup = (inGroup + 1) % 4;
    }
    return inGroup == 0;
}

std::string IntegerForm(qint64 value)
{
    if (value == 0)
        return "i0";
    const bool negative = value < 0;
    quint64 magnitude = negative ? -static_cast<quint64>(value) : value;
    std::string digits;
    while (magnitude > 0) {
        digits += char('0' + int(magnitude % 10));
        magnitude /= 10;
    }
    if (negative)
        digits += '-';
    return "i" + std::string(digits.rbegin(), digits.rend());
}

std::string NumberForm(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9e18)
        return IntegerForm(static_cast<qint64>(value));
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "f%.17g", value);
    return buffer;
}

// Days from 0001-01-01 to the date, for comparing zoned times by their instant.
qint64 DayNumber(int year, int month, int day)
{
    qint64 days = 0;
    const qint64 y = year - 1;
    days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m)
        days += DaysInMonth(year, m);
    return days + day - 1;
}

} // namespace

NodeType ResolvePlain(std::string_view s)
{
    if (s.empty())
        return NodeType::Null;
    switch (s[0]) {
    case 'y': case 'Y': case 'n': case 'N': case 't': case 'T': case 'f': case 'F': case 'o': case 'O':
        if (s == "yes" || s == "Yes" || s == "YES" || s == "no" || s == "No" || s == "NO" || s == "true"
            || s == "True" || s == "TRUE" || s == "false" || s == "False" || s == "FALSE" || s == "on"
            || s == "On" || s == "ON" || s == "off" || s == "Off" || s == "OFF")
            return NodeType::Bool;
        if (s == "null" || s == "Null" || s == "NULL")
            return NodeType::Null;
        return NodeType::Str;
    case '~':
        return s.size() == 1 ? NodeType::Null : NodeType::Str;
    case '<':
        return s == "<<" ? NodeType::Merge : NodeType::Str;
    case '=':
        return s.size() == 1 ? NodeType::Value : NodeType::Str;
    case '-': case '+': case '.':
        if (MatchesFloat(s))
            return NodeType::Float;
        if (s[0] != '.' && MatchesInt(s))
            return NodeType::Int;
        return NodeType::Str;
    default:
        if (!IsDigit(s[0]))
            return NodeType::Str;
        if (MatchesFloat(s))
            return NodeType::Float;
        if (MatchesInt(s))
            return NodeType::Int;
        if (s.size() >= 8 && s[4] == '-') {
            const auto t = ParseTimestamp(s);
            // The resolver wants two-digit month and day in the date-only form.
            if (t && (t->hasTime || (s.size() == 10 && s[7] == '-')))
                return NodeType::Timestamp;
        }
        return NodeType::Str;
    }
}

NodeType TypeOf(const Event &event)
{
    const bool untagged = event.tag.empty() || event.tag == "!";
    if (event.kind == EventKind::SequenceStart && untagged)
        return NodeType::Seq;
    if (event.kind == EventKind::MappingStart && untagged)
        return NodeType::Map;
    if (event.kind == EventKind::Scalar && untagged)
        return event.plainImplicit ? ResolvePlain(event.value) : NodeType::Str;
    constexpr std::string_view prefix = "tag:yaml.org,2002:";
    if (event.tag.substr(0, prefix.size()) != prefix)
        return NodeType::Unknown;
    const std::string_view name = event.tag.substr(prefix.size());
    static constexpr std::pair<std::string_view, NodeType> known[] = {
        {"str", NodeType::Str},       {"null", NodeType::Null},   {"bool", NodeType::Bool},
        {"int", NodeType::Int},       {"float", NodeType::Float}, {"timestamp", NodeType::Timestamp},
        {"binary", NodeType::Binary}, {"seq", NodeType::Seq},     {"map", NodeType::Map},
        {"set", NodeType::Set},       {"omap", NodeType::Omap},   {"pairs", NodeType::Pairs},
        {"merge", NodeType::Merge},   {"value", NodeType::Value},
    };
    for (const auto &[tagName, type] : known)
        if (name == tagName)
            return type;
    return NodeType::Unknown;
}

bool IsCollectionType(NodeType type)
{
    return type == NodeType::Seq || type == NodeType::Map || type == NodeType::Set || type == NodeType::Omap
        || type == NodeType::Pairs;
}

bool Buildable(NodeType type, std::string_view text)
{
    switch (type) {
    case NodeType::Str:
    case NodeType::Null:
        return true;
    case NodeType::Bool:
        return BoolOf(text).has_value();
    case NodeType::Int:
        return BuildInt(text).has_value();
    case NodeType::Float:
        return BuildFloat(text).has_value();
    case NodeType::Timestamp: {
        const auto t = ParseTimestamp(text);
        return t && ValidTimestamp(*t);
    }
    case NodeType::Binary:
        return DecodableBase64(text);
    default:
        return false;
    }
}

std::optional<bool> BoolOf(std::string_view text)
{
    const std::string s = Lower(text);
    if (s == "yes" || s == "true" || s == "on")
        return true;
    if (s == "no" || s == "false" || s == "off")
        return false;
    return std::nullopt;
}

std::optional<std::string> KeyForm(NodeType type, std::string_view text)
{
    switch (type) {
    case NodeType::Null:
        return std::string("n");
    case NodeType::Bool:
        return IntegerForm(BoolOf(text).value_or(false) ? 1 : 0);
    case NodeType::Int: {
        bool tooLarge = false;
        const auto value = BuildInt(text, &tooLarge);
        if (!value)
            return std::nullopt;
        if (tooLarge)
            return "I" + WithoutUnderscores(text);
        return IntegerForm(*value);
    }
    case NodeType::Float: {
        const auto value = BuildFloat(text);
        if (!value || std::isnan(*value))
            return std::nullopt;
        return NumberForm(*value);
    }
    case NodeType::Timestamp: {
        const auto t = ParseTimestamp(text);
        if (!t)
            return std::nullopt;
        char buffer[80];
        if (!t->hasTime) {
            std::snprintf(buffer, sizeof buffer, "d%d-%d-%d", t->year, t->month, t->day);
        } else if (!t->hasZone) {
            std::snprintf(buffer, sizeof buffer, "t%d-%d-%d %d:%d:%d.%d", t->year, t->month, t->day, t->hour,
                          t->minute, t->second, t->micro);
        } else {
            const qint64 seconds = DayNumber(t->year, t->month, t->day) * 86400 + t->hour * 3600
                + t->minute * 60 + t->second - qint64(t->zoneMinutes) * 60;
            std::snprintf(buffer, sizeof buffer, "z%lld.%d", static_cast<long long>(seconds), t->micro);
        }
        return std::string(buffer);
    }
    case NodeType::Binary:
        return "b" + std::string(text);
    default:
        return "s" + std::string(text);
    }
}

} // namespace item_reader
