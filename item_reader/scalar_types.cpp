#include "item_reader/scalar_types.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <string_view>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace item_reader {

namespace {

// The resolver's patterns, each tried on texts up to a length in UTF-16 units.
struct Pattern {
    QRegularExpression expression;
    qsizetype limit;
    bool matches(QStringView text) const
    {
        return text.size() <= limit && expression.match(text).hasMatch();
    }
};

Pattern Make(const char *pattern, qsizetype limit)
{
    QRegularExpression expression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)));
    expression.optimize();
    return {expression, limit};
}

struct Patterns {
    Pattern integer = Make("[-+]?0b_*[0-1][0-1_]*|[-+]?0_*[0-7][0-7_]*|[-+]?(?:0|[1-9][0-9_]*)"
                           "|[-+]?0x_*[0-9a-fA-F][0-9a-fA-F_]*|[-+]?[1-9][0-9_]*(?::[0-5]?[0-9])+",
                           1024);
    Pattern real = Make("[-+]?(?:[0-9][0-9_]*)\\.[0-9_]*(?:[eE][-+]?[0-9]+)?|[-+]?(?:[0-9][0-9_]*)(?:[eE][-+]?[0-9]+)"
                        "|[-+]?\\.[0-9_]+(?:[eE][-+]?[0-9]+)?|[-+]?[0-9][0-9_]*(?::[0-5]?[0-9])+\\.[0-9_]*"
                        "|[-+]?\\.(?:inf|Inf|INF)|\\.(?:nan|NaN|NAN)",
                        1024);
    Pattern merge = Make("<<", 10);
    Pattern timestamp = Make("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]|[0-9][0-9][0-9][0-9]-[0-9][0-9]?-[0-9][0-9]?"
                             "(?:[Tt]|[ \\t]+)[0-9][0-9]?:[0-9][0-9]:[0-9][0-9](?:\\.[0-9]*)?"
                             "(?:[ \\t]*(?:Z|[-+][0-9][0-9]?(?::[0-9][0-9])?))?",
                             50);
    Pattern yaml = Make("!|&|\\*", 10);
    // The constructor's own patterns for a timestamp.
    QRegularExpression date{QRegularExpression::anchoredPattern(u"([0-9][0-9][0-9][0-9])-([0-9][0-9]?)-([0-9][0-9]?)"_qs)};
    QRegularExpression time{QRegularExpression::anchoredPattern(
        u"([0-9][0-9][0-9][0-9])-([0-9][0-9]?)-([0-9][0-9]?)(?:(?:[Tt]|[ \\t]+)([0-9][0-9]?):([0-9][0-9]):([0-9][0-9])"
        u"(?:\\.([0-9]*))?(?:[ \\t]*(?:Z|([-+][0-9][0-9]?)(?::([0-9][0-9])?)?))?)?"_qs)};
};

#ifdef Q_OS_WIN
// Objects with destructors in thread_local storage are unsafe with MinGW-w64, which frees a
// thread's storage before it runs those destructors. Qt's JIT matching keeps a stack per
// thread there: with it, the reads' threads crashed as they ended and the process hung as
// it unloaded. Qt reads this once, at its first pattern, which comes after this is set
// (before main). The patterns are short and anchored; the interpreter matches them as well.
[[maybe_unused]] const bool kJitOff = qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif

// One set for every thread, not one each in a thread_local (see above): QRegularExpression
// compiles a pattern under a lock of its own and matching only reads it.
const Patterns &P()
{
    static const Patterns patterns;
    return patterns;
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Java's Character.digit: any decimal digit (８, ٨), and Latin letters, full-width too.
int DigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (c.isDigit())
        return c.digitValue();
    if (u >= 0xFF21 && u <= 0xFF3A)
        return u - 0xFF21 + 10;
    if (u >= 0xFF41 && u <= 0xFF5A)
        return u - 0xFF41 + 10;
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 10;
    return 99;
}

// Java's BigInteger(text, radix): an optional sign, then one or more digits. The value
// when it fits in 64 bits, else the digits without leading zeros.
struct Whole {
    bool negative = false;
    bool fits = true;
    qint64 value = 0;
    QString digits;
    char javaType = 'i'; // the int constructor's: Integer (i), Long (l) or BigInteger (I)
};
std::optional<Whole> ParseWhole(QStringView s, int radix)
{
    Whole whole;
    if (!s.isEmpty() && (s[0] == u'-' || s[0] == u'+')) {
        whole.negative = s[0] == u'-';
        s = s.mid(1);
    }
    if (s.isEmpty())
        return std::nullopt;
    quint64 magnitude = 0;
    for (QChar c : s) {
        const int d = DigitValue(c);
        if (d >= radix)
            return std::nullopt;
        if (whole.fits && magnitude <= (quint64(std::numeric_limits<qint64>::max()) - quint64(d)) / quint64(radix))
            magnitude = magnitude * quint64(radix) + quint64(d);
        else
            whole.fits = false;
    }
    whole.value = whole.negative ? -qint64(magnitude) : qint64(magnitude);
    if (!whole.fits) {
        qsizetype first = 0;
        while (first + 1 < s.size() && s[first] == u'0')
            ++first;
        whole.digits = QString::number(radix) + u'r' + s.mid(first).toString().toLower();
    }
    return whole;
}

// A whole number too large for 64 bits ("16rffff…", as ParseWhole keeps it) in decimal.
QString Decimal(const QString &radixDigits)
{
    const qsizetype r = radixDigits.indexOf(u'r');
    const int radix = radixDigits.left(r).toInt();
    std::vector<int> decimal{0}; // least significant first
    for (QChar c : QStringView(radixDigits).mid(r + 1)) {
        int carry = DigitValue(c);
        for (int &digit : decimal) {
            const int v = digit * radix + carry;
            digit = v % 10;
            carry = v / 10;
        }
        for (; carry > 0; carry /= 10)
            decimal.push_back(carry % 10);
    }
    QString out;
    for (auto it = decimal.rbegin(); it != decimal.rend(); ++it)
        out += QChar(u'0' + *it);
    return out;
}

// The int constructor: the value, or nothing where it throws.
std::optional<Whole> BuildInt(QStringView text)
{
    QString v = text.toString();
    v.remove(u'_');
    if (v.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (v[0] == u'-' || v[0] == u'+') {
        negative = v[0] == u'-';
        v.remove(0, 1);
    }
    if (v == u"0")
        return Whole{};
    QString number;
    int radix = 10;
    if (v.startsWith(u"0b")) {
        number = v.mid(2);
        radix = 2;
    } else if (v.startsWith(u"0x")) {
        number = v.mid(2);
        radix = 16;
    } else if (v.startsWith(u'0')) {
        number = v.mid(1);
        radix = 8;
    } else if (v.contains(u':')) {
        // Base 60 in 32-bit arithmetic, overflow and all.
        QStringList parts = v.split(u':');
        while (!parts.isEmpty() && parts.back().isEmpty())
            parts.removeLast();
        qint32 total = 0, place = 1;
        for (qsizetype i = parts.size() - 1; i >= 0; --i) {
            const auto part = ParseWhole(parts[i], 10);
            if (!part || !part->fits)
                return std::nullopt;
            // Java's long product wraps, and the sum is cut to an int.
            const quint64 product = quint64(part->value) * quint64(qint64(place));
            total = qint32(quint32(total) + quint32(product));
            place = qint32(quint32(place) * 60u);
        }
        number = QString::number(total);
    } else {
        number = v;
    }
    std::optional<Whole> whole = ParseWhole(negative ? u'-' + number : number, radix);
    if (!whole)
        return whole;
    // Its Java type: by the number of digits first (more than an int's: a Long or, more
    // than a long's, a BigInteger), then by whether the value fits.
    const auto [intDigits, longDigits] = radix == 2 ? std::pair(31, 63)
        : radix == 8                              ? std::pair(11, 21)
        : radix == 16                             ? std::pair(8, 16)
                                                  : std::pair(10, 19);
    const bool fitsInt = whole->fits && whole->value >= std::numeric_limits<qint32>::min()
        && whole->value <= std::numeric_limits<qint32>::max();
    if (number.size() > longDigits)
        whole->javaType = 'I';
    else if (number.size() > intDigits || !fitsInt)
        whole->javaType = whole->fits ? 'l' : 'I';
    return whole;
}

// Java's hexadecimal floating-point form: 0x, hex digits with an optional point, a binary
// exponent p±n (required), an optional f/d suffix. Nothing when the text is not in it.
std::optional<double> HexDouble(QStringView s)
{
    if (s.size() < 3 || s[0] != u'0' || (s[1] != u'x' && s[1] != u'X'))
        return std::nullopt;
    const auto isHex = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    qsizetype i = 2;
    QString digits;
    qsizetype fraction = 0;
    while (i < s.size() && isHex(s[i]))
        digits += s[i++];
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && isHex(s[i])) {
            digits += s[i++];
            ++fraction;
        }
    }
    if (digits.isEmpty() || i >= s.size() || (s[i] != u'p' && s[i] != u'P'))
        return std::nullopt;
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negativeExponent = s[i++] == u'-';
    const qsizetype exponentStart = i;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9')
        ++i;
    if (i == exponentStart)
        return std::nullopt;
    const QStringView exponentDigits = s.sliced(exponentStart, i - exponentStart);
    if (i < s.size() && QStringView(u"fFdD").contains(s[i]))
        ++i;
    if (i != s.size())
        return std::nullopt;
    // strtod reads C's hexadecimal form with correct rounding; no point, so no locale.
    bool fits = false;
    qint64 exponent = exponentDigits.toLongLong(&fits);
    if (!fits || exponent > 100000)
        exponent = 100000;
    if (negativeExponent)
        exponent = -exponent;
    const QByteArray c = "0x" + digits.toLatin1() + 'p' + QByteArray::number(exponent - 4 * fraction);
    return std::strtod(c.constData(), nullptr);
}

// Java's Double.valueOf: the value, or nothing where it throws.
std::optional<double> JavaDouble(QStringView s)
{
    while (!s.isEmpty() && s.front().unicode() <= ' ')
        s = s.mid(1);
    while (!s.isEmpty() && s.back().unicode() <= ' ')
        s.chop(1);
    QStringView body = s;
    bool negative = false;
    if (!body.isEmpty() && (body[0] == u'-' || body[0] == u'+')) {
        negative = body[0] == u'-';
        body = body.mid(1);
    }
    if (body == u"NaN")
        return std::nan("");
    if (body == u"Infinity")
        return negative ? -HUGE_VAL : HUGE_VAL;
    if (const auto hex = HexDouble(body))
        return negative ? -*hex : *hex;
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < body.size() && IsDigit(body[i]))
            ++i;
        return i - from;
    };
    qsizetype mantissa = digits();
    if (i < body.size() && body[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return std::nullopt;
    if (i < body.size() && (body[i] == u'e' || body[i] == u'E')) {
        ++i;
        if (i < body.size() && (body[i] == u'-' || body[i] == u'+'))
            ++i;
        if (digits() == 0)
            return std::nullopt;
    }
    const qsizetype numberEnd = i;
    if (i < body.size() && QStringView(u"fFdD").contains(body[i]))
        ++i;
    if (i != body.size())
        return std::nullopt;
    const double value = body.first(numberEnd).toString().toDouble();
    return negative ? -value : value;
}

// The float constructor: the value, or nothing where it throws.
std::optional<double> BuildFloat(QStringView text)
{
    QString v = text.toString();
    v.remove(u'_');
    if (v.isEmpty())
        return std::nullopt;
    double sign = 1;
    if (v[0] == u'-' || v[0] == u'+') {
        sign = v[0] == u'-' ? -1 : 1;
        v.remove(0, 1);
    }
    const QString lower = v.toLower();
    if (lower == u".inf")
        return sign * HUGE_VAL;
    if (lower == u".nan")
        return std::nan("");
    if (v.contains(u':')) {
        QStringList parts = v.split(u':');
        while (!parts.isEmpty() && parts.back().isEmpty())
            parts.removeLast();
        double total = 0, place = 1;
        for (qsizetype i = parts.size() - 1; i >= 0; --i) {
            const auto part = JavaDouble(parts[i]);
            if (!part)
                return std::nullopt;
            total += *part * place;
            place *= 60;
        }
        return sign * total;
    }
    const auto value = JavaDouble(v);
    if (!value)
        return std::nullopt;
    return sign * *value;
}

// Base64 as the binary constructor decodes it, blanks removed first.
bool DecodableBase64(QStringView text)
{
    QString s;
    for (QChar c : text)
        if (!(c == u' ' || c == u'\t' || c == u'\n' || c == u'\x0B' || c == u'\f' || c == u'\r'))
            s += c;
    if (s.size() % 4 != 0)
        return false;
    qsizetype length = s.size();
    while (length > 0 && s[length - 1] == u'=')
        --length;
    const auto letter = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/';
    };
    // Groups of four; the second letter of the last group is read even past the padding.
    for (qsizetype i = 0; i < length;) {
        if (!letter(s[i++]))
            return false;
        if (!letter(s[i++]))
            return false;
        if (i < length && !letter(s[i++]))
            return false;
        if (i < length && !letter(s[i++]))
            return false;
    }
    return true;
}

// Days since 1970-01-01 of a date whose month and day may run over, as a lenient calendar
// rolls them.
qint64 DaysFromCivil(qint64 y, qint64 m, qint64 d)
{
    y += (m - 1) >= 0 ? (m - 1) / 12 : -((12 - m) / 12);
    m = ((m - 1) % 12 + 12) % 12 + 1;
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + (d - 1);
}

std::optional<qint64> TimestampMillis(QStringView text)
{
    const auto date = P().date.match(text);
    if (date.hasMatch())
        return DaysFromCivil(date.capturedView(1).toLongLong(), date.capturedView(2).toLongLong(),
                             date.capturedView(3).toLongLong())
            * 86400000;
    const auto time = P().time.match(text);
    if (!time.hasMatch())
        return std::nullopt;
    const qint64 days = DaysFromCivil(time.capturedView(1).toLongLong(), time.capturedView(2).toLongLong(),
                                      time.capturedView(3).toLongLong());
    qint64 millis = days * 86400000 + time.capturedView(4).toLongLong() * 3600000
        + time.capturedView(5).toLongLong() * 60000 + time.capturedView(6).toLongLong() * 1000;
    if (time.hasCaptured(7))
        millis += qint64(std::llround((u"0."_qs + time.capturedView(7).toString()).toDouble() * 1000));
    if (time.hasCaptured(8)) {
        const qint64 hours = time.capturedView(8).toLongLong();
        const qint64 minutes = time.hasCaptured(9) ? time.capturedView(9).toLongLong() : 0;
        if (std::abs(hours) <= 23 && minutes <= 59)
            millis -= (hours * 60 + (hours < 0 || time.capturedView(8).startsWith(u'-') ? -minutes : minutes)) * 60000;
    }
    return millis;
}

} // namespace

namespace {

// The words of the boolean and null patterns, tried directly: keys such as "Options" and
// "Name" reach them at every item, and a pattern's match allocates.
bool IsOneOf(QStringView s, std::initializer_list<std::u16string_view> words)
{
    return std::any_of(words.begin(), words.end(), [s](std::u16string_view word) { return s == QStringView(word); });
}

bool IsBooleanWord(QStringView s)
{
    return s.size() <= 5
        && IsOneOf(s, {u"yes", u"Yes", u"YES", u"no", u"No", u"NO", u"true", u"True", u"TRUE", u"false", u"False",
                       u"FALSE", u"on", u"On", u"ON", u"off", u"Off", u"OFF"});
}

bool IsNullWord(QStringView s)
{
    return IsOneOf(s, {u"~", u"null", u"Null", u"NULL", u" "});
}

// "0" or a decimal without leading zero, sign or "_": the integers of most item files,
// matched by the integer pattern's third branch.
bool IsPlainDecimal(QStringView s)
{
    return s.size() <= 1024 && (s.size() == 1 || s[0] != u'0')
        && std::all_of(s.begin(), s.end(), [](QChar c) { return IsDigit(c); });
}

} // namespace

NodeType ResolvePlain(QStringView s)
{
    const Patterns &p = P();
    if (s.isEmpty())
        return NodeType::Null;
    const char16_t first = s[0].unicode();
    switch (first) {
    case 'y': case 'Y': case 'n': case 'N': case 't': case 'T': case 'f': case 'F': case 'o': case 'O':
        if (IsBooleanWord(s))
            return NodeType::Bool;
        if ((first == 'n' || first == 'N') && IsNullWord(s))
            return NodeType::Null;
        return NodeType::Str;
    case '~':
        return IsNullWord(s) ? NodeType::Null : NodeType::Str;
    case '<':
        return p.merge.matches(s) ? NodeType::Merge : NodeType::Str;
    case '!': case '&': case '*':
        return p.yaml.matches(s) ? NodeType::Unknown : NodeType::Str;
    case '-': case '+': case '.':
        if (first != '.' && p.integer.matches(s))
            return NodeType::Int;
        return p.real.matches(s) ? NodeType::Float : NodeType::Str;
    default:
        if (first < '0' || first > '9')
            return NodeType::Str;
        if (IsPlainDecimal(s) || p.integer.matches(s))
            return NodeType::Int;
        if (p.real.matches(s))
            return NodeType::Float;
        return p.timestamp.matches(s) ? NodeType::Timestamp : NodeType::Str;
    }
}

NodeType TypeOfTag(QStringView tag)
{
    constexpr QStringView prefix = u"tag:yaml.org,2002:";
    if (!tag.startsWith(prefix))
        return NodeType::Unknown;
    const QStringView name = tag.mid(prefix.size());
    static constexpr std::pair<std::u16string_view, NodeType> known[] = {
        {u"str", NodeType::Str},       {u"null", NodeType::Null},   {u"bool", NodeType::Bool},
        {u"int", NodeType::Int},       {u"float", NodeType::Float}, {u"timestamp", NodeType::Timestamp},
        {u"binary", NodeType::Binary}, {u"seq", NodeType::Seq},     {u"map", NodeType::Map},
        {u"set", NodeType::Set},       {u"omap", NodeType::Omap},   {u"pairs", NodeType::Pairs},
        {u"merge", NodeType::Merge},
    };
    for (const auto &[tagName, type] : known)
        if (name == QStringView(tagName))
            return type;
    return NodeType::Unknown;
}

bool IsScalarType(NodeType type)
{
    switch (type) {
    case NodeType::Str:
    case NodeType::Null:
    case NodeType::Bool:
    case NodeType::Int:
    case NodeType::Float:
    case NodeType::Timestamp:
    case NodeType::Binary:
        return true;
    default:
        return false;
    }
}

bool Buildable(NodeType type, QStringView text)
{
    switch (type) {
    case NodeType::Str:
    case NodeType::Null:
    case NodeType::Bool:
        return true;
    case NodeType::Int:
        return BuildInt(text).has_value();
    case NodeType::Float:
        return BuildFloat(text).has_value();
    case NodeType::Timestamp:
        return TimestampMillis(text).has_value();
    case NodeType::Binary:
        return DecodableBase64(text);
    default:
        return false;
    }
}

std::optional<bool> BoolOf(QStringView text)
{
    const QString s = text.toString().toLower();
    if (s == u"yes" || s == u"true" || s == u"on")
        return true;
    if (s == u"no" || s == u"false" || s == u"off")
        return false;
    return std::nullopt;
}

QString NullKeyForm()
{
    return QStringLiteral(u"\uffffn");
}

std::optional<QString> KeyForm(NodeType type, const QString &text)
{
    const QChar mark(0xFFFF);
    switch (type) {
    case NodeType::Null:
        return NullKeyForm();
    case NodeType::Bool: {
        const auto value = BoolOf(text);
        return value ? mark + (*value ? u"b1"_qs : u"b0"_qs) : NullKeyForm();
    }
    case NodeType::Int: {
        const auto value = BuildInt(text);
        if (!value)
            return std::nullopt;
        // Java tells an Integer, a Long and a BigInteger of one value apart.
        return QString(mark) + QChar(value->javaType)
            + (value->fits ? QString::number(value->value)
                           : (value->negative ? u"-"_qs : QString()) + Decimal(value->digits));
    }
    case NodeType::Float: {
        const auto value = BuildFloat(text);
        if (!value)
            return std::nullopt;
        if (std::isnan(*value))
            return mark + u"dnan"_qs; // Java's Double equals every NaN to every other
        return mark + u'd' + QString::number(*value, 'g', 17) + (std::signbit(*value) ? u"-"_qs : QString());
    }
    case NodeType::Timestamp: {
        const auto millis = TimestampMillis(text);
        if (!millis)
            return std::nullopt;
        return mark + u't' + QString::number(*millis);
    }
    case NodeType::Binary:
        return std::nullopt;
    default:
        return text;
    }
}

namespace {

// Java's Double.toString: the shortest digits that read back as the same double, written
// plainly from 10^-3 up to 10^7 and as "d.dddE±n" outside, always with a fraction.
QString JavaDoubleText(double value)
{
    if (std::isnan(value))
        return u"NaN"_qs;
    if (std::isinf(value))
        return value > 0 ? u"Infinity"_qs : u"-Infinity"_qs;
    if (value == 0)
        return std::signbit(value) ? u"-0.0"_qs : u"0.0"_qs;
    const QString sign = value < 0 ? u"-"_qs : QString();
    const double magnitude = std::fabs(value);
    // Shortest round-trip digits and the decimal exponent, from the scientific form.
    const QString scientific = QString::number(magnitude, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e);
    digits.remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    if (magnitude >= 1e-3 && magnitude < 1e7) {
        if (exponent >= 0) {
            const QString whole = digits.left(exponent + 1).leftJustified(exponent + 1, u'0');
            const QString fraction = digits.mid(exponent + 1);
            return sign + whole + u'.' + (fraction.isEmpty() ? u"0"_qs : fraction);
        }
        return sign + u"0."_qs + QString(-exponent - 1, u'0') + digits;
    }
    const QString fraction = digits.mid(1);
    return sign + digits.left(1) + u'.' + (fraction.isEmpty() ? u"0"_qs : fraction) + u'E' + QString::number(exponent);
}

} // namespace

std::optional<QString> JavaText(NodeType type, const QString &text)
{
    switch (type) {
    case NodeType::Null:
        return u"null"_qs;
    case NodeType::Bool: {
        const auto value = BoolOf(text);
        return value ? (*value ? u"true"_qs : u"false"_qs) : u"null"_qs;
    }
    case NodeType::Int: {
        const auto value = BuildInt(text);
        if (!value)
            return std::nullopt;
        if (value->fits)
            return QString::number(value->value);
        return (value->negative ? u"-"_qs : QString()) + Decimal(value->digits);
    }
    case NodeType::Float: {
        const auto value = BuildFloat(text);
        if (!value)
            return std::nullopt;
        return JavaDoubleText(*value);
    }
    case NodeType::Str:
        return text;
    default:
        return std::nullopt;
    }
}

} // namespace item_reader
