#include "canvas/font_family.h"

#include <cstring>
#include <optional>

namespace canvas {

namespace {

// The font file's directory: 12 bytes of header, then 16 bytes a table.
constexpr qsizetype DirectoryHeader = 12;
constexpr qsizetype DirectoryEntry = 16;
// The name table: 6 bytes of header, then 12 bytes a record.
constexpr qsizetype NameHeader = 6;
constexpr qsizetype NameRecord = 12;

constexpr quint16 UnicodePlatform = 0;
constexpr quint16 MacintoshPlatform = 1;
constexpr quint16 WindowsPlatform = 3;

quint16 U16(const QByteArray& data, qsizetype at)
{
    return quint16((uchar(data[at]) << 8) | uchar(data[at + 1]));
}

quint32 U32(const QByteArray& data, qsizetype at)
{
    return (quint32(U16(data, at)) << 16) | U16(data, at + 2);
}

void Put16(QByteArray& data, qsizetype at, quint16 value)
{
    data[at] = char(value >> 8);
    data[at + 1] = char(value & 0xFF);
}

void Put32(QByteArray& data, qsizetype at, quint32 value)
{
    Put16(data, at, quint16(value >> 16));
    Put16(data, at + 2, quint16(value & 0xFFFF));
}

void Append16(QByteArray& data, quint16 value)
{
    data.append(char(value >> 8)).append(char(value & 0xFF));
}

void PadToFour(QByteArray& data)
{
    while (data.size() % 4 != 0) {
        data.append('\0');
    }
}

// Where the directory entry of a table lies, if the font has the table
// whole.
std::optional<qsizetype> FindTable(const QByteArray& font, const char* tag)
{
    if (font.size() < DirectoryHeader) {
        return std::nullopt;
    }
    const int tables = U16(font, 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = DirectoryHeader + i * DirectoryEntry;
        if (entry + DirectoryEntry > font.size()) {
            return std::nullopt;
        }
        if (std::memcmp(font.constData() + entry, tag, 4) == 0) {
            const qint64 end = qint64(U32(font, entry + 8)) + U32(font, entry + 12);
            return end <= font.size() ? std::optional(entry) : std::nullopt;
        }
    }
    return std::nullopt;
}

// The records that name the family: family, unique name, full name and
// typographic family.
bool NamesTheFamily(quint16 nameId)
{
    return nameId == 1 || nameId == 3 || nameId == 4 || nameId == 16;
}

// A record's text, where it is written in UTF-16 or in plain ASCII letters
// on the Macintosh platform.
std::optional<QString> Decode(quint16 platform, const QByteArray& bytes)
{
    if (platform == UnicodePlatform || platform == WindowsPlatform) {
        QString text;
        for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
            text.append(QChar(U16(bytes, at)));
        }
        return text;
    }
    if (platform == MacintoshPlatform) {
        for (const char byte : bytes) {
            if (uchar(byte) >= 0x80) {
                return std::nullopt;
            }
        }
        return QString::fromLatin1(bytes);
    }
    return std::nullopt;
}

QByteArray Encode(quint16 platform, const QString& text)
{
    if (platform == MacintoshPlatform) {
        return text.toLatin1();
    }
    QByteArray bytes;
    for (const QChar letter : text) {
        Append16(bytes, letter.unicode());
    }
    return bytes;
}

// The bytes of one record's text, renamed where it names the family.
std::optional<QByteArray> RecordText(const QByteArray& table, qsizetype record, qsizetype strings,
                                     const QString& from, const QString& to)
{
    const quint16 platform = U16(table, record);
    const qsizetype start = strings + U16(table, record + 10);
    const qsizetype length = U16(table, record + 8);
    if (start + length > table.size()) {
        return std::nullopt;
    }
    const QByteArray bytes = table.mid(start, length);
    const std::optional<QString> text = NamesTheFamily(U16(table, record + 6)) ? Decode(platform, bytes)
                                                                                 : std::nullopt;
    if (!text || !text->contains(from)) {
        return bytes;
    }
    return Encode(platform, QString(*text).replace(from, to));
}

// The name table again, its records in the same order, each with a text of
// its own after them.
std::optional<QByteArray> RenamedNameTable(const QByteArray& table, const QString& from, const QString& to)
{
    if (table.size() < NameHeader || U16(table, 0) != 0) {
        return std::nullopt;
    }
    const int records = U16(table, 2);
    const qsizetype strings = U16(table, 4);
    const qsizetype header = NameHeader + records * NameRecord;
    if (header > table.size()) {
        return std::nullopt;
    }
    QByteArray renamed = table.left(NameHeader);
    Put16(renamed, 4, quint16(header));
    QByteArray texts;
    for (int i = 0; i < records; ++i) {
        const qsizetype record = NameHeader + i * NameRecord;
        const std::optional<QByteArray> text = RecordText(table, record, strings, from, to);
        if (!text || texts.size() + text->size() > 0xFFFF) {
            return std::nullopt;
        }
        renamed.append(table.mid(record, 8));
        Append16(renamed, quint16(text->size()));
        Append16(renamed, quint16(texts.size()));
        texts.append(*text);
    }
    return renamed + texts;
}

quint32 Checksum(QByteArray table)
{
    PadToFour(table);
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.size(); at += 4) {
        sum += U32(table, at);
    }
    return sum;
}

} // namespace

// The new name table goes to the end of the file and its directory entry
// points there; the old one stays where it was, unused, so that no other
// table moves.
QByteArray RenameFontFamily(const QByteArray& font, const QString& from, const QString& to)
{
    const std::optional<qsizetype> entry = FindTable(font, "name");
    if (!entry) {
        return font;
    }
    const std::optional<QByteArray> table =
        RenamedNameTable(font.mid(U32(font, *entry + 8), U32(font, *entry + 12)), from, to);
    if (!table) {
        return font;
    }
    const qsizetype tableAt = (font.size() + 3) / 4 * 4;
    const qsizetype size = (tableAt + table->size() + 3) / 4 * 4;
    QByteArray renamed(size, Qt::Uninitialized);
    char* bytes = renamed.data();
    std::memcpy(bytes, font.constData(), size_t(font.size()));
    std::memset(bytes + font.size(), 0, size_t(tableAt - font.size()));
    std::memcpy(bytes + tableAt, table->constData(), size_t(table->size()));
    std::memset(bytes + tableAt + table->size(), 0, size_t(size - tableAt - table->size()));
    Put32(renamed, *entry + 4, Checksum(*table));
    Put32(renamed, *entry + 8, quint32(tableAt));
    Put32(renamed, *entry + 12, quint32(table->size()));
    return renamed;
}

} // namespace canvas
