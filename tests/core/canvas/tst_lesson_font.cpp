/*
 * Checks the lesson's DejaVu faces at three stages: as the font package delivers them, as the
 * program carries them in its resources, and as the system resolves the font the program asks for.
 * Two helpers load the same file name from the package directory and from the resources, and the
 * tests open both byte arrays as raw fonts and compare names, metrics, tables and glyphs. The
 * renaming function is also called directly, on data it must hand back untouched. The tests share
 * no state, so each can run alone.
 */
#include "canvas/font_family.h"
#include "canvas/lesson_font.h"

#include <QFile>
#include <QFontInfo>
#include <QPainterPath>
#include <QRawFont>
#include <QResource>
#include <QTest>

#include <utility>

Q_DECLARE_METATYPE(char32_t)

namespace {
// Mixes capitals, umlauts, digits, a comma and quote marks, so the kerning comparison meets many
// different pairs.
const QString Sample = QStringLiteral("Punktspiegelung: Verschiebung zeigen, Würfel, Größe 1,5 A' A\" ÄÖÜ");

// A face as the font package has it.
QByteArray Original(const char* file)
{
    // PUNKT_DEJAVU_DIR must be a quoted string literal, since the compiler joins it to the text
    // after it. A file that cannot be opened gives an empty array, which the callers have to
    // notice themselves.
    QFile font(QStringLiteral(PUNKT_DEJAVU_DIR "/%1").arg(QLatin1String(file)));
    return font.open(QIODevice::ReadOnly) ? font.readAll() : QByteArray();
}

// A face as the program has it.
QByteArray CompiledIn(const char* file)
{
    // Resources may be stored compressed; this gives the plain font bytes in either case.
    return QResource(QStringLiteral(":/lesson-font/%1").arg(QLatin1String(file))).uncompressedData();
}

QByteArray TableOf(const QByteArray& font, const char* tag)
{
    // Tables do not depend on the pixel size, so the 12 is arbitrary. A tag the font lacks gives
    // an empty array.
    return QRawFont(font, 12).fontTable(tag);
}
} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data, which fills its rows
// first.
class TestLessonFont : public QObject {
    Q_OBJECT

private slots:
    void compiledInFaceIsTheRenamedOriginal_data();
    void compiledInFaceIsTheRenamedOriginal();
    void compiledInFaceKeepsWhatTheLessonCanShow_data();
    void compiledInFaceKeepsWhatTheLessonCanShow();
    void compiledInFaceLeavesOtherScripts();
    void whatIsNoFontComesBackUnchanged_data();
    void whatIsNoFontComesBackUnchanged();
    void lessonFontIsTheCompiledInFace_data();
    void lessonFontIsTheCompiledInFace();
};

void TestLessonFont::compiledInFaceIsTheRenamedOriginal_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("compiledIn");
    QTest::addColumn<QString>("style");
    for (const auto& [file, style] : {std::pair("DejaVuSans.ttf", "Book"), std::pair("DejaVuSans-Bold.ttf", "Bold"),
                                       std::pair("DejaVuSans-BoldOblique.ttf", "Bold Oblique")}) {
        QTest::addRow("%s", style) << Original(file) << CompiledIn(file) << QString::fromLatin1(style);
    }
}

void TestLessonFont::compiledInFaceIsTheRenamedOriginal()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, compiledIn);
    QFETCH(QString, style);
    // Without the original there is nothing to compare with, so a missing package file fails here
    // first.
    QVERIFY(!original.isEmpty());
    const QRawFont before(original, 12);
    const QRawFont after(compiledIn, 12);
    QVERIFY(after.isValid());
    QCOMPARE(before.familyName(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(after.familyName(), canvas::LessonFamily());
    // Only the family is renamed; the style name has to survive, because it tells the three faces
    // apart.
    QCOMPARE(after.styleName(), style);
    // The lines of text stand where they stood.
    QCOMPARE(after.ascent(), before.ascent());
    QCOMPARE(after.descent(), before.descent());
    QCOMPARE(after.leading(), before.leading());
    QCOMPARE(after.xHeight(), before.xHeight());
    QCOMPARE(after.unitsPerEm(), before.unitsPerEm());
    // Hinting relies on these tables, so they must match byte for byte. Tags have four characters,
    // hence the space in "cvt ".
    for (const char* tag : {"OS/2", "gasp", "fpgm", "prep", "cvt "}) {
        QCOMPARE(TableOf(compiledIn, tag), TableOf(original, tag));
    }
    // Kerned as before: the pairs of the sample keep their distances.
    const QList<quint32> glyphs = after.glyphIndexesForString(Sample);
    // Each face looks up its own glyph numbers, as the two need not number their glyphs alike.
    QCOMPARE(after.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances),
             before.advancesForGlyphIndexes(before.glyphIndexesForString(Sample), QRawFont::KernedAdvances));
}

// Every character a learner can type into the table and every label of the
// lesson is in the compiled-in faces, drawn as the original draws it: the
// same outline, advance and hinted coverage at the lesson's sizes.
void TestLessonFont::compiledInFaceKeepsWhatTheLessonCanShow_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("compiledIn");
    QTest::addColumn<char32_t>("first");
    QTest::addColumn<char32_t>("last");
    // Both ends of a range are included. Three faces times eight ranges make 24 rows.
    const std::pair<const char*, std::pair<char32_t, char32_t>> ranges[] = {
        {"Basic Latin: digits, signs, comma, letters", {0x20, 0x7E}},
        {"Latin-1 Supplement: umlauts, sharp s, degree", {0xA0, 0xFF}},
        {"Latin Extended-A", {0x100, 0x17F}},
        {"Latin Extended-B", {0x180, 0x24F}},
        {"combining accents, typed apart from their letter", {0x300, 0x36F}},
        {"Latin Extended Additional", {0x1E00, 0x1EFF}},
        {"quotation marks, dashes, ellipsis", {0x2010, 0x2027}},
        {"the minus sign and its neighbours", {0x2212, 0x2215}},
    };
    for (const auto& [file, style] : {std::pair("DejaVuSans.ttf", "Book"), std::pair("DejaVuSans-Bold.ttf", "Bold"),
                                       std::pair("DejaVuSans-BoldOblique.ttf", "Bold Oblique")}) {
        for (const auto& [what, range] : ranges) {
            QTest::addRow("%s, %s", style, what) << Original(file) << CompiledIn(file) << range.first << range.second;
        }
    }
}

void TestLessonFont::compiledInFaceKeepsWhatTheLessonCanShow()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, compiledIn);
    QFETCH(char32_t, first);
    QFETCH(char32_t, last);
    int compared = 0;
    for (const int pixels : {11, 12, 16, 22, 24, 32}) { // at scales 1 and 2
        const QRawFont before(original, pixels, canvas::LessonHinting);
        const QRawFont after(compiledIn, pixels, canvas::LessonHinting);
        for (char32_t code = first; code <= last; ++code) {
            const QString character = QString::fromUcs4(&code, 1);
            const QList<quint32> was = before.glyphIndexesForString(character);
            // Glyph 0 stands for a missing character, and value(0) also gives 0 for an empty list.
            if (was.value(0) == 0) {
                continue; // not in DejaVu either
            }
            const QList<quint32> is = after.glyphIndexesForString(character);
            QVERIFY2(is.value(0) != 0, qPrintable(QStringLiteral("U+%1 missing").arg(uint(code), 4, 16)));
            const QByteArray where = QStringLiteral("U+%1 at %2 px").arg(uint(code), 4, 16).arg(pixels).toLatin1();
            QVERIFY2(after.advancesForGlyphIndexes(is) == before.advancesForGlyphIndexes(was), where);
            QVERIFY2(after.pathForGlyph(is[0]) == before.pathForGlyph(was[0]), where);
            // Equal outlines can still be rasterised differently when hinting differs, so the
            // finished coverage is compared too.
            QVERIFY2(after.alphaMapForGlyph(is[0], QRawFont::PixelAntialiasing) ==
                         before.alphaMapForGlyph(was[0], QRawFont::PixelAntialiasing),
                     where);
            ++compared;
        }
    }
    // An unreadable original has no glyphs, so every character would be skipped and the row would
    // pass without this check.
    QVERIFY(compared > 0);
}

// What no learner types into the table is left to the system's fonts, as
// a character DejaVu lacks always was.
void TestLessonFont::compiledInFaceLeavesOtherScripts()
{
    const QRawFont before(Original("DejaVuSans.ttf"), 12);
    const QRawFont after(CompiledIn("DejaVuSans.ttf"), 12);
    for (const QString& other : {QStringLiteral("\u0416"), QStringLiteral("\u03B1"), QStringLiteral("\u05D0")}) {
        // Shows that the original does have the Cyrillic, Greek or Hebrew letter, so its absence
        // below comes from the compiled-in face.
        QVERIFY(before.glyphIndexesForString(other).value(0) != 0);
        QCOMPARE(after.glyphIndexesForString(other).value(0), 0u);
    }
}

void TestLessonFont::whatIsNoFontComesBackUnchanged_data()
{
    const QByteArray face = Original("DejaVuSans.ttf");
    QTest::addColumn<QByteArray>("data");
    QTest::addRow("nothing") << QByteArray();
    QTest::addRow("text") << QByteArrayLiteral("DejaVu Sans");
    // The header takes 12 bytes and each directory entry 16, so 100 bytes end 8 bytes into the
    // sixth entry.
    QTest::addRow("a font cut inside its directory") << face.left(100);
    // The directory stays whole but refers to data past the end. This relies on the name table
    // lying beyond byte 600000.
    QTest::addRow("a font cut before its name table") << face.left(600000);
    // The replacement has the same length, so all offsets still hold and only the lookup of the
    // tag fails. It works on a copy, as replace changes its array in place.
    QTest::addRow("a font without a name table") << QByteArray(face).replace("name", "nope");
}

void TestLessonFont::whatIsNoFontComesBackUnchanged()
{
    QFETCH(QByteArray, data);
    QCOMPARE(canvas::RenameFontFamily(data, QStringLiteral("DejaVu Sans"), QStringLiteral("X Y")), data);
}

// The real faces, not a slanted or thickened book face, nor a font of
// the machine.
void TestLessonFont::lessonFontIsTheCompiledInFace_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("style");
    QTest::addRow("texts, 12 px") << 12 << false << false << QStringLiteral("Book");
    QTest::addRow("typed cells, 11 px bold") << 11 << true << false << QStringLiteral("Bold");
    QTest::addRow("title, 16 px bold italic") << 16 << true << true << QStringLiteral("Bold Oblique");
}

void TestLessonFont::lessonFontIsTheCompiledInFace()
{
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, style);
    // QFontInfo describes the font the system really chose, not the one requested, so a substitute
    // would show up in the comparisons below.
    const QFontInfo info(canvas::LessonFont(pixels, bold, italic));
    QCOMPARE(info.family(), canvas::LessonFamily());
    QCOMPARE(info.styleName(), style);
    QCOMPARE(info.pixelSize(), pixels);
    QVERIFY(info.exactMatch());
}

// Fonts need a running GUI application object, which this macro creates before any slot is called.
QTEST_MAIN(TestLessonFont)
#include "tst_lesson_font.moc"
