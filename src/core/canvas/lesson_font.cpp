#include "canvas/lesson_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

// The resource lives in an object file of the static library that nothing
// else refers to; this keeps it in the program.
static void InitLessonFontResource()
{
    Q_INIT_RESOURCE(lesson_font);
}

namespace canvas {

namespace {
// The faces the lesson uses: every text, the typed cells of the table
// (bold) and the title (bold and italic).
constexpr const char* Faces[] = {":/lesson-font/DejaVuSans.ttf", ":/lesson-font/DejaVuSans-Bold.ttf",
                                 ":/lesson-font/DejaVuSans-BoldOblique.ttf"};
constexpr char RegisteredProperty[] = "punktLessonFontRegistered";

void RegisterFace(const QString& path)
{
    // Compiled in uncompressed and renamed already: registered where it
    // lies, without a copy.
    const QResource resource(path);
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
    if (!QFontDatabase::applicationFontFamilies(id).contains(LessonFamily())) {
        qWarning("The compiled-in face %s could not be registered", qPrintable(path));
    }
}
} // namespace

QString LessonFamily()
{
    return QStringLiteral(PUNKT_LESSON_FAMILY);
}

void RegisterLessonFont()
{
    // The font database lives and dies with the application object.
    QGuiApplication* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr || application->property(RegisteredProperty).toBool()) {
        return;
    }
    application->setProperty(RegisteredProperty, true);
    InitLessonFontResource();
    for (const char* face : Faces) {
        RegisterFace(QString::fromLatin1(face));
    }
}

QFont LessonFont(int pixels, bool bold, bool italic)
{
    RegisterLessonFont();
    QFont font(LessonFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(LessonHinting);
    return font;
}

} // namespace canvas
