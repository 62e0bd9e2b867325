#include "app/application.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QTest>
#include <QTextStream>

namespace {
// The keys of the [Desktop Entry] group of a desktop file.
QMap<QString, QString> ReadDesktopEntry(const QString& path)
{
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return keys;
    }
    QTextStream in(&file);
    QString group;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            group = line;
        } else if (group == QLatin1String("[Desktop Entry]") && line.contains(QLatin1Char('='))) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return keys;
}

bool Near(QColor actual, QColor expected)
{
    constexpr int tolerance = 40;
    return qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance && actual.alpha() == 255;
}
} // namespace

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void iconShowsPointCentreAndImage_data();
    void iconShowsPointCentreAndImage();
    void iconOffersEveryPicture();
    void desktopEntryMatchesTheRunningProgram();
};

void TestApplication::iconShowsPointCentreAndImage_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("%dx%d", size, size) << size;
    }
    // Read from the next larger picture and scaled down.
    QTest::addRow("40x40, between two pictures") << 40;
    QTest::addRow("12x12, below the smallest") << 12;
}

// The icon is drawn on a 128-unit square: A at (24, 34), S at (64, 64),
// A' at (104, 94). The pictures come from the program's own resources, so
// the window has its icon even where none is installed.
void TestApplication::iconShowsPointCentreAndImage()
{
    QFETCH(int, size);
    const QIcon icon = ApplicationIcon();
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));

    const auto at = [&](int x, int y) { return image.pixelColor(x * size / 128, y * size / 128); };
    QVERIFY2(Near(at(24, 34), QColor(255, 0, 0)), "the point A is a red disc");
    QVERIFY2(Near(at(64, 64), QColor(255, 255, 0)), "the centre S is a yellow disc");
    QVERIFY2(Near(at(104, 94), QColor(0, 128, 0)), "the image A' is a green disc");
}

// The window system is offered every size the resources hold, and a size
// beyond the largest gets the largest, never a picture scaled up.
void TestApplication::iconOffersEveryPicture()
{
    const QIcon icon = ApplicationIcon();
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    QCOMPARE(icon.actualSize(QSize(512, 512)), QSize(256, 256));
    QCOMPARE(icon.pixmap(QSize(512, 512)).size(), QSize(256, 256));
}

// A desktop pairs the running window with its entry (and so shows the
// entry's icon in the task bar) by the window's class or desktop file name.
void TestApplication::desktopEntryMatchesTheRunningProgram()
{
    const QString path = QStringLiteral(PUNKT_DESKTOP_ENTRY);
    const QMap<QString, QString> entry = ReadDesktopEntry(path);
    QVERIFY2(!entry.isEmpty(), qPrintable(path));
    QCOMPARE(QFileInfo(path).fileName(), QString::fromUtf8(DesktopFileName) + QStringLiteral(".desktop"));
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QString::fromUtf8(ApplicationName));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QString::fromUtf8(DesktopFileName));
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
