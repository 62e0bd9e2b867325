#include "config/number_line.h"

#include <optional>

namespace config {

namespace {
constexpr int MaxHexDigits = 8;

std::optional<int> HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return std::nullopt;
}

bool IsDecimalDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Length of the hexadecimal prefix at `at` ("$", "x", "X", "0x", "0X"), or 0.
qsizetype HexPrefixLength(const QString& line, qsizetype at)
{
    if (at >= line.size()) {
        return 0;
    }
    const QChar first = line.at(at);
    if (first == u'$' || first == u'x' || first == u'X') {
        return 1;
    }
    const bool zeroX = first == u'0' && at + 1 < line.size()
                       && (line.at(at + 1) == u'x' || line.at(at + 1) == u'X');
    return zeroX ? 2 : 0;
}

// The digits from `at` to the end as a 32-bit pattern.
std::optional<uint32_t> HexPattern(const QString& line, qsizetype at)
{
    const qsizetype digits = line.size() - at;
    if (digits < 1 || digits > MaxHexDigits) {
        return std::nullopt;
    }
    uint32_t pattern = 0;
    for (qsizetype i = at; i < line.size(); ++i) {
        const std::optional<int> digit = HexDigit(line.at(i));
        if (!digit) {
            return std::nullopt;
        }
        pattern = (pattern << 4) | uint32_t(*digit);
    }
    return pattern;
}

// The magnitude of the digits from `at` to the end, as long as it can still
// be a signed 32-bit value with its sign.
std::optional<int64_t> DecimalMagnitude(const QString& line, qsizetype at)
{
    constexpr int64_t Limit = int64_t(INT32_MAX) + 1;
    if (at >= line.size()) {
        return std::nullopt;
    }
    int64_t magnitude = 0;
    for (qsizetype i = at; i < line.size(); ++i) {
        if (!IsDecimalDigit(line.at(i))) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (line.at(i).unicode() - u'0');
        if (magnitude > Limit) {
            return std::nullopt;
        }
    }
    return magnitude;
}
} // namespace

int32_t ScriptNumber(const QString& line)
{
    qsizetype at = 0;
    while (at < line.size() && line.at(at) == u' ') {
        ++at;
    }
    bool negative = false;
    if (at < line.size() && (line.at(at) == u'+' || line.at(at) == u'-')) {
        negative = line.at(at) == u'-';
        ++at;
    }
    if (const qsizetype prefix = HexPrefixLength(line, at); prefix > 0) {
        const std::optional<uint32_t> pattern = HexPattern(line, at + prefix);
        if (!pattern) {
            return 0;
        }
        // Negating the pattern wraps like the 32-bit register it stands for.
        return int32_t(negative ? 0u - *pattern : *pattern);
    }
    const std::optional<int64_t> magnitude = DecimalMagnitude(line, at);
    if (!magnitude) {
        return 0;
    }
    const int64_t value = negative ? -*magnitude : *magnitude;
    return value > INT32_MAX ? 0 : int32_t(value);
}

} // namespace config
