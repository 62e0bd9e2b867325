#include "platform/lesson_font.h"

#include "platform/font_family.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

namespace platform {

namespace {
// The faces the lesson uses: every text, the typed cells of the table
// (bold) and the title (bold and italic).
constexpr const char* Faces[] = {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf",
                                 ":/fonts/DejaVuSans-BoldOblique.ttf"};
constexpr char RegisteredProperty[] = "punktLessonFontRegistered";

void RegisterFace(const QString& path)
{
    const QResource resource(path);
    const QByteArray file = resource.uncompressedData();
    const int id = QFontDatabase::addApplicationFontFromData(
        RenameFontFamily(file, QStringLiteral("DejaVu Sans"), LessonFamily()));
    if (!QFontDatabase::applicationFontFamilies(id).contains(LessonFamily())) {
        qWarning("The compiled-in face %s could not be registered", qPrintable(path));
    }
}
} // namespace

QString LessonFamily()
{
    return QStringLiteral("DejaVu Sans Punktspiegelung");
}

void RegisterLessonFont()
{
    // The font database lives and dies with the application object.
    QGuiApplication* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr || application->property(RegisteredProperty).toBool()) {
        return;
    }
    application->setProperty(RegisteredProperty, true);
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
    return font;
}

} // namespace platform
