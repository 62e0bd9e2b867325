#include "canvas/font_family.h"
#include "canvas/lesson_font.h"

#include <QFile>
#include <QFontInfo>
#include <QRawFont>
#include <QResource>
#include <QTest>

#include <utility>

namespace {
const QString Sample = QStringLiteral("Punktspiegelung: Verschiebung zeigen, Würfel, Größe 1,5 A' A\" ÄÖÜ");

// A face as the font package has it.
QByteArray Original(const char* file)
{
    QFile font(QStringLiteral(PUNKT_DEJAVU_DIR "/%1").arg(QLatin1String(file)));
    return font.open(QIODevice::ReadOnly) ? font.readAll() : QByteArray();
}

// A face as the program has it.
QByteArray CompiledIn(const char* file)
{
    return QResource(QStringLiteral(":/lesson-font/%1").arg(QLatin1String(file))).uncompressedData();
}

QByteArray TableOf(const QByteArray& font, const char* tag)
{
    return QRawFont(font, 12).fontTable(tag);
}
} // namespace

class TestLessonFont : public QObject {
    Q_OBJECT

private slots:
    void compiledInFaceIsTheRenamedOriginal_data();
    void compiledInFaceIsTheRenamedOriginal();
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
    QVERIFY(!original.isEmpty());
    QCOMPARE(canvas::RenameFontFamily(original, QStringLiteral("DejaVu Sans"), canvas::LessonFamily()),
             compiledIn);
    const QRawFont before(original, 12);
    const QRawFont after(compiledIn, 12);
    QVERIFY(after.isValid());
    QCOMPARE(before.familyName(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(after.familyName(), canvas::LessonFamily());
    QCOMPARE(after.styleName(), style);
    const QList<quint32> glyphs = before.glyphIndexesForString(Sample);
    QCOMPARE(after.glyphIndexesForString(Sample), glyphs);
    QCOMPARE(after.advancesForGlyphIndexes(glyphs), before.advancesForGlyphIndexes(glyphs));
    for (const char* tag : {"glyf", "hmtx", "kern", "GPOS", "OS/2", "head"}) {
        QCOMPARE(TableOf(compiledIn, tag), TableOf(original, tag));
    }
}

void TestLessonFont::whatIsNoFontComesBackUnchanged_data()
{
    const QByteArray face = Original("DejaVuSans.ttf");
    QTest::addColumn<QByteArray>("data");
    QTest::addRow("nothing") << QByteArray();
    QTest::addRow("text") << QByteArrayLiteral("DejaVu Sans");
    QTest::addRow("a font cut inside its directory") << face.left(100);
    QTest::addRow("a font cut before its name table") << face.left(600000);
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
    const QFontInfo info(canvas::LessonFont(pixels, bold, italic));
    QCOMPARE(info.family(), canvas::LessonFamily());
    QCOMPARE(info.styleName(), style);
    QCOMPARE(info.pixelSize(), pixels);
    QVERIFY(info.exactMatch());
}

QTEST_MAIN(TestLessonFont)
#include "tst_lesson_font.moc"
