// Build tool: copies a font file, its family renamed (src/core/canvas/font_family.h).
// Usage: punkt_rename_font <font file> <copy> <family> <new family>
#include "canvas/font_family.h"

#include <QFile>

#include <cstdio>

// Reads the whole font into memory, renames the family there and writes the copy last. Exits with
// 2 for a wrong argument count, 1 when reading, renaming or writing fails.
int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <font file> <copy> <family> <new family>\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray font = in.readAll();
    const QByteArray renamed =
        canvas::RenameFontFamily(font, QString::fromUtf8(argv[3]), QString::fromUtf8(argv[4]));
    // Bytes equal to the input mean nothing was renamed. Testing this before the output is opened
    // leaves an existing copy untouched.
    if (renamed == font) {
        std::fprintf(stderr, "%s has no family \"%s\" to rename\n", argv[1], argv[3]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    // WriteOnly truncates an existing file, and a short write counts as failure too.
    if (!out.open(QIODevice::WriteOnly) || out.write(renamed) != renamed.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
