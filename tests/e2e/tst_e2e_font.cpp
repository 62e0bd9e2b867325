// The lesson's look does not depend on the fonts of the machine: the real
// program, once as the machine's font configuration has it and once with
// a configuration that prefers another sans-serif font (Liberation Sans)
// for Verdana and for sans-serif, shows the same pixels in the window and
// the picture. A failing scenario leaves its screenshot in the build
// folder's e2e-failures directory.
#include "lesson_suite.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using e2e::LessonWindow;

namespace {
// Includes the machine's configuration, then puts Liberation Sans first
// wherever Verdana or a sans-serif font is asked for.
const char PreferLiberation[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <alias binding="strong"><family>Verdana</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="strong"><family>sans-serif</family><prefer><family>Liberation Sans</family></prefer></alias>
</fontconfig>
)";

QString Differences(const QImage& one, const QImage& other)
{
    if (one.size() != other.size()) {
        return QStringLiteral("sizes differ");
    }
    int count = 0;
    QPoint first;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y) && count++ == 0) {
                first = QPoint(x, y);
            }
        }
    }
    return QStringLiteral("%1 pixels differ, the first at %2, %3").arg(count).arg(first.x()).arg(first.y());
}
} // namespace

class TestFonts : public e2e::LessonSuite {
    Q_OBJECT

private slots:
    void anotherPreferredFontChangesNoPixel();

private:
    // The window after three points and with the table shown: texts of
    // every size and weight the lesson uses, in the window and the picture.
    QImage lessonWithTexts(const QProcessEnvironment& environment);
};

QImage TestFonts::lessonWithTexts(const QProcessEnvironment& environment)
{
    if (!startLesson(environment)) {
        return {};
    }
    for (const QPoint at : {QPoint(486, 236), QPoint(586, 186), QPoint(436, 486)}) {
        window_->click(LessonWindow::paintBoxPoint(at.x(), at.y()));
    }
    window_->click(QPoint(856, 49)); // "Tabelle anzeigen"
    window_->moveTo(QPoint(990, 690));
    // The table is in view and the picture holds the third point.
    const QColor tableGrey(240, 240, 240);
    if (!window_->waitFor([&](const QImage& shot) {
            return e2e::SameColour(shot.pixel(5, 650), tableGrey)
                && e2e::SameColour(shot.pixel(LessonWindow::paintBoxPoint(436, 486)), QColor(255, 0, 0));
        })) {
        return {};
    }
    QTest::qWait(300);
    return window_->shot();
}

void TestFonts::anotherPreferredFontChangesNoPixel()
{
    QTemporaryDir directory;
    QFile configuration(directory.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(configuration.open(QIODevice::WriteOnly) && configuration.write(PreferLiberation) > 0);
    configuration.close();
    QProcessEnvironment preferring;
    preferring.insert(QStringLiteral("FONTCONFIG_FILE"), configuration.fileName());

    // The configuration takes effect on this machine.
    QProcess match;
    match.setProcessEnvironment([&] {
        QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
        all.insert(preferring);
        return all;
    }());
    match.start(QStringLiteral("fc-match"), {QStringLiteral("Verdana")});
    QVERIFY(match.waitForFinished(10000));
    QVERIFY2(match.readAllStandardOutput().contains("Liberation Sans"),
             "Liberation Sans does not stand in for Verdana (./test installs fonts-liberation2)");

    const QImage plain = lessonWithTexts({});
    QVERIFY(!plain.isNull());
    const QImage withLiberation = lessonWithTexts(preferring);
    QVERIFY(!withLiberation.isNull());
    QVERIFY2(withLiberation == plain, qPrintable(Differences(withLiberation, plain)));
}

QTEST_GUILESS_MAIN(TestFonts)
#include "tst_e2e_font.moc"
