#include "table/number_text.h"

#include "geometry/frame.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace table {

namespace {
// The floating-point std::to_chars and std::from_chars, which know no
// locale, where the standard library has them (the build checks); the C
// library's functions where it has not, as in LLVM's libc++ 14, whose C
// library (musl) reads and writes a point in every locale.
#if PUNKT_HAVE_FLOAT_CHARCONV
qsizetype WriteFixed5(char* buffer, size_t size, double value)
{
    return std::to_chars(buffer, buffer + size, value, std::chars_format::fixed, 5).ptr - buffer;
}

// The number of a checked number text; false when it is out of the range
// of a double (too large, or too small to be held other than as 0).
bool ReadNumber(const std::string& number, double& value)
{
    return std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc::result_out_of_range;
}
#else
qsizetype WriteFixed5(char* buffer, size_t size, double value)
{
    const int length = std::snprintf(buffer, size, "%.5f", value);
    return length < 0 ? 0 : std::min<qsizetype>(length, qsizetype(size) - 1);
}

bool ReadNumber(const std::string& number, double& value)
{
    errno = 0;
    const double read = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE) {
        return false;
    }
    value = read;
    return true;
}
#endif
} // namespace

QString NumberToText(double value)
{
    char buffer[400];
    qsizetype length = WriteFixed5(buffer, sizeof buffer, value);
    while (length > 1 && buffer[length - 1] == '0') {
        --length;
    }
    if (length > 1 && buffer[length - 1] == '.') {
        --length;
    }
    if (length == 2 && buffer[0] == '-' && buffer[1] == '0') {
        buffer[0] = '0';
        length = 1;
    }
    return QString::fromLatin1(buffer, length).replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The parts of a number text that passed the grammar.
struct NumberParts {
    bool negative = false;
    std::string mantissa; // digits and at most one point, no sign
    std::string exponent; // with its sign, empty when absent
};

// Checks the whole text against: blanks, sign, digits with an optional point
// (digits may be missing on either side of it), optional exponent.
bool Split(const std::string& text, NumberParts& parts)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    const size_t mantissaStart = i;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A lone separator passes, and TextToNumber gives it the value zero; an empty text or a bare
    // sign fails.
    if (digits == 0 && !point) {
        return false;
    }
    parts.mantissa = text.substr(mantissaStart, i - mantissaStart);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const size_t exponentStart = ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const size_t exponentDigits = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        // An exponent letter without digits rejects the whole text: "2e+" does not read as 2.
        if (i == exponentDigits) {
            return false;
        }
        parts.exponent = text.substr(exponentStart, i - exponentStart);
    }
    return i == text.size();
}

// Decimal position of the leading significant digit, to tell an overflow
// from an underflow; only its sign matters.
long long Magnitude(const NumberParts& parts)
{
    const size_t point = parts.mantissa.find('.');
    const std::string whole = parts.mantissa.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : parts.mantissa.substr(point + 1);
    long long magnitude = 0;
    const size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string::npos) {
        // Leading zeros do not count: 012.5 gives 2.
        magnitude = (long long)(whole.size() - firstWhole);
    } else {
        // Zeros after the point count downwards: 0.004 gives -2 and 0.5 gives 0.
        magnitude = -(long long)fraction.find_first_not_of('0');
    }
    long long exponent = 0;
    for (char c : parts.exponent) {
        // Stops taking digits after the seventh significant one, so that a very long exponent
        // cannot overflow.
        if (IsDigit(c) && exponent < 1000000) {
            exponent = exponent * 10 + (c - '0');
        }
    }
    return magnitude + (!parts.exponent.empty() && parts.exponent[0] == '-' ? -exponent : exponent);
}
} // namespace

double TextToNumber(const QString& text)
{
    std::string normal = text.toStdString();
    for (char& c : normal) {
        if (c == ',') {
            c = '.';
        }
    }
    NumberParts parts;
    if (!Split(normal, parts)) {
        return 0.0;
    }
    if (parts.mantissa.find_first_of("0123456789") == std::string::npos) {
        return parts.negative ? -0.0 : 0.0; // a separator alone: no digits, value 0
    }
    std::string number = parts.mantissa;
    if (!parts.exponent.empty()) {
        number.push_back('e');
        number.append(parts.exponent);
    }
    double value = 0.0;
    if (!ReadNumber(number, value)) {
        value = Magnitude(parts) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return parts.negative ? -value : value;
}

QString PixelsAsWorldText(int64_t pixels)
{
    static_assert(geometry::PixelsPerUnit == 50, "one pixel is two hundredths of a unit");
    // -75 pixels make 150 hundredths, split into 1 and 50 and written "1,5"; the minus sign is
    // added at the end.
    const uint64_t hundredths = uint64_t(pixels < 0 ? -pixels : pixels) * 2;
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer - 8, hundredths / 100).ptr;
    const unsigned fraction = unsigned(hundredths % 100);
    if (fraction != 0) {
        *end++ = ',';
        *end++ = char('0' + fraction / 10);
        // The tenths digit is written even when it is zero, the second only when it is not: 2
        // pixels give "0,04", 25 pixels give "0,5".
        if (fraction % 10 != 0) {
            *end++ = char('0' + fraction % 10);
        }
    }
    QString text = QString::fromLatin1(buffer, end - buffer);
    return pixels < 0 ? text.prepend(QLatin1Char('-')) : text;
}

QString StoredXText(int32_t x, int32_t origin)
{
    // Widened before the subtraction, so that values far apart cannot overflow 32 bits.
    return PixelsAsWorldText(int64_t(x) - origin);
}

QString StoredYText(int32_t y, int32_t origin)
{
    // Stored y grows downwards and world y upwards, hence the reversed order: y 150 with origin
    // 250 gives "2".
    return PixelsAsWorldText(int64_t(origin) - y);
}

} // namespace table
