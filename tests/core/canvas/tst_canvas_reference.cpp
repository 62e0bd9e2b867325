// The canvas against the old platform's own drawing calls: every case of
// reference/canvas_reference.txt, drawn there by the reference drawing
// program (reference/draw_reference.c, run again with reference/rebuild.sh),
// is replayed here and must give the same pixels, every one of them.
#include "canvas/canvas.h"
#include "geometry/primitives.h"

#include <QFile>
#include <QTest>
#include <QTextStream>

#include <optional>
#include <vector>

using namespace canvas;

namespace {

// The expected image and the replayed one both start filled with this colour, so a pixel the
// fixture leaves out matches only if it still has this value after the replay.
constexpr QRgb Paper = 0xFF808080;

struct Named {
    const char* name;
    char code; // in the fixture's rows of pixels
    QRgb colour;
};

// Searched in three directions: by name for commands, by code for pixel rows, by colour for the
// printed difference. Each search returns its first match, so names, codes and colours must stay
// distinct. A colour new to the fixture needs an entry here, or its rows and commands are refused.
constexpr Named Palette[] = {
    {"paper", '.', Paper},
    {"black", 'k', colour::Black},
    {"white", 'w', colour::White},
    {"red", 'r', colour::Red},
    {"green", 'g', colour::Green},
    {"blue", 'b', colour::Blue},
    {"yellow", 'y', colour::Yellow},
    {"silver", 's', colour::Silver},
    {"palecyan", 'c', colour::PaleCyan},
    {"lightcyan", 'l', colour::LightCyan},
};

std::optional<QRgb> ColourNamed(const QString& name)
{
    for (const Named& entry : Palette) {
        if (name == QLatin1String(entry.name)) {
            return entry.colour;
        }
    }
    return std::nullopt;
}

std::optional<QRgb> ColourCoded(QChar code)
{
    for (const Named& entry : Palette) {
        if (code == QLatin1Char(entry.code)) {
            return entry.colour;
        }
    }
    return std::nullopt;
}

// Compares the whole value, alpha included; pixel() reports an alpha of 0xFF for RGB32 images, so
// an entry needs that alpha to be found. A '?' in the printed difference marks a colour outside
// the palette.
char CodeOf(QRgb pixel)
{
    for (const Named& entry : Palette) {
        if (entry.colour == pixel) {
            return entry.code;
        }
    }
    return '?';
}

struct ReferenceCase {
    QString name;
    QStringList commands; // drawing commands, in order
    // Also sets the size of the sheet the commands are replayed on.
    QImage expected;
};

// Reads the fixture: "case NAME", "size W H", drawing commands, then
// "pixels X Y W H" with H rows of W pixel codes (paper elsewhere), "end".
std::vector<ReferenceCase> ReadCases(QString& error)
{
    QFile file(QStringLiteral(":/canvas_reference.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("fixture missing");
        return {};
    }
    QTextStream in(&file);
    std::vector<ReferenceCase> cases;
    ReferenceCase current;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A blank line gives no words at all, so this test must come before any use of words[0].
        // Pixel rows never pass through here, because the "pixels" branch reads them itself.
        if (words.isEmpty() || words[0].startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (words[0] == QLatin1String("case")) {
            // Skips the five characters of "case ", so a name may hold blanks: "case thin line"
            // gives "thin line". The fresh value also drops the previous case's commands and
            // image.
            current = ReferenceCase{line.mid(5), {}, {}};
        } else if (words[0] == QLatin1String("size") && words.size() == 3) {
            // Must come before "pixels": without an image no coordinate is valid, and the first
            // pixel would end the reading with an error.
            current.expected = QImage(words[1].toInt(), words[2].toInt(), QImage::Format_RGB32);
            current.expected.fill(Paper);
        } else if (words[0] == QLatin1String("pixels") && words.size() == 5) {
            const int left = words[1].toInt();
            const int top = words[2].toInt();
            const int width = words[3].toInt();
            const int height = words[4].toInt();
            // For "pixels 5 3 4 2" the next two lines are taken as rows 3 and 4, and their four
            // codes go to columns 5 to 8.
            for (int y = top; y < top + height; ++y) {
                const QString row = in.readLine();
                // Catches rows that are too long as well as too short. At the end of the file
                // readLine() returns an empty string, so a fixture cut off inside its pixels fails
                // here too.
                if (row.size() != width) {
                    error = QStringLiteral("short pixel row in ") + current.name;
                    return {};
                }
                for (int x = 0; x < width; ++x) {
                    const auto pixel = ColourCoded(row[x]);
                    if (!pixel || !current.expected.valid(left + x, y)) {
                        error = QStringLiteral("bad pixel row in ") + current.name;
                        return {};
                    }
                    current.expected.setPixel(left + x, y, *pixel);
                }
            }
        } else if (words[0] == QLatin1String("end")) {
            // Only "end" stores a case; one without it is dropped when the next "case" or the end
            // of the file comes.
            cases.push_back(current);
        } else {
            // Nothing is checked yet. A misspelt verb, or a "size" or "pixels" line with the wrong
            // number of words, also lands here and fails later, when Replay refuses it.
            current.commands.append(line);
        }
    }
    return cases;
}

// Reads the fixture once, on the first call, and keeps it until the program ends, so references
// into it stay valid between the data function and the test. The error string has to be declared
// first because reading the cases writes to it.
const std::vector<ReferenceCase>& Cases()
{
    static QString error;
    static const std::vector<ReferenceCase> cases = ReadCases(error);
    if (!error.isEmpty()) {
        qFatal("%s", qPrintable(error));
    }
    return cases;
}

// Draws one command as the picture would; false if it cannot be read.
bool Replay(Canvas& canvas, const QString& command)
{
    const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<int> n;
    for (qsizetype i = 1; i < words.size(); ++i) {
        bool ok = false;
        n.push_back(words[i].toInt(&ok));
        if (!ok) {
            n.clear();
            break;
        }
    }
    const QString& verb = words[0];
    if (verb == QLatin1String("pen") && words.size() == 3 && ColourNamed(words[1])) {
        canvas.setPenColour(*ColourNamed(words[1]));
        // Any word other than "dotted" gives a solid pen.
        canvas.setPenStyle(words[2] == QLatin1String("dotted") ? PenStyle::Dotted : PenStyle::Solid);
    } else if (verb == QLatin1String("brush") && words.size() == 2) {
        if (words[1] == QLatin1String("clear")) {
            canvas.setBrushStyle(BrushStyle::Clear);
        } else if (const auto brush = ColourNamed(words[1])) {
            // No style call is needed after an earlier "brush clear": setting a colour is expected
            // to make the brush solid again.
            canvas.setBrushColour(*brush);
        } else {
            return false;
        }
    } else if (verb == QLatin1String("background") && words.size() == 2) {
        canvas.setBackgroundMode(words[1] == QLatin1String("transparent") ? BackgroundMode::Transparent
                                                                          : BackgroundMode::Opaque);
    } else if (verb == QLatin1String("line") && n.size() == 4) {
        canvas.line(n[0], n[1], n[2], n[3]);
    } else if (verb == QLatin1String("rectangle") && n.size() == 4) {
        canvas.rectangle(n[0], n[1], n[2], n[3]);
    } else if (verb == QLatin1String("ellipse") && n.size() == 4) {
        // Takes at least three corners, as pairs: "polygon 5 5 30 15 5 25" gives (5, 5), (30, 15)
        // and (5, 25). An odd count is refused, which also keeps n[i + 1] within range.
        canvas.ellipse(n[0], n[1], n[2], n[3]);
    } else if (verb == QLatin1String("polygon") && n.size() >= 6 && n.size() % 2 == 0) {
        std::vector<QPoint> corners;
        for (size_t i = 0; i < n.size(); i += 2) {
            corners.emplace_back(n[i], n[i + 1]);
        }
        canvas.polygon(corners);
    } else if (verb == QLatin1String("arrow") && n.size() == 4) {
        // Goes through the geometry code rather than a canvas call of its own, so these cases
        // check the arrow's shape along with the canvas.
        geometry::DrawArrow(canvas, {n[0], n[1]}, {n[2], n[3]});
    } else {
        return false;
    }
    return true;
}

// Both pictures, row by row, around the pixels that differ.
QString Difference(const QImage& expected, const QImage& actual)
{
    // Starts empty and grows by each differing pixel. Both images must have the same size, since
    // the loops run over the expected one and read the other at the same coordinates.
    QRect box;
    int count = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    // Adds two pixels of surroundings and cuts off what lies outside the image. On a 40 x 40 sheet
    // a single difference at (0, 7) shows columns 0 to 2 and rows 5 to 9.
    box = box.adjusted(-2, -2, 2, 2) & expected.rect();
    QString text = QStringLiteral("%1 pixels differ; reference | canvas, from (%2, %3):\n")
                       .arg(count)
                       .arg(box.left())
                       .arg(box.top());
    // Prints at most 41 rows of 61 columns, from the top left of the box, to keep the message
    // readable; the count above still covers all the differences.
    for (int y = box.top(); y <= std::min(box.bottom(), box.top() + 40); ++y) {
        QString reference;
        QString canvas;
        for (int x = box.left(); x <= std::min(box.right(), box.left() + 60); ++x) {
            reference += QLatin1Char(CodeOf(expected.pixel(x, y)));
            canvas += QLatin1Char(CodeOf(actual.pixel(x, y)));
        }
        text += reference + QStringLiteral(" | ") + canvas + QLatin1Char('\n');
    }
    return text;
}

} // namespace

class TestCanvasReference : public QObject {
    Q_OBJECT

private slots:
    void drawsWhatTheReferenceDraws_data();
    void drawsWhatTheReferenceDraws();
};

void TestCanvasReference::drawsWhatTheReferenceDraws_data()
{
    QTest::addColumn<int>("index");
    // Each row carries only an index; the commands and the image stay in Cases(), where the test
    // looks them up again.
    const auto& cases = Cases();
    QVERIFY(!cases.empty());
    for (size_t i = 0; i < cases.size(); ++i) {
        // The name is passed as an argument because addRow() takes a printf format, in which a '%'
        // in a name would be misread.
        QTest::addRow("%s", qPrintable(cases[i].name)) << int(i);
    }
}

void TestCanvasReference::drawsWhatTheReferenceDraws()
{
    QFETCH(int, index);
    const ReferenceCase& reference = Cases()[size_t(index)];
    QImage image(reference.expected.size(), QImage::Format_RGB32);
    image.fill(Paper);
    // A new canvas for each case, so no pen, brush or background setting carries over from another
    // one. Within a case the settings last from command to command, which is why the order
    // matters.
    Canvas canvas(image);
    for (const QString& command : reference.commands) {
        QVERIFY2(Replay(canvas, command), qPrintable(command));
    }
    if (image != reference.expected) {
        QFAIL(qPrintable(Difference(reference.expected, image)));
    }
}

QTEST_MAIN(TestCanvasReference)
#include "tst_canvas_reference.moc"
