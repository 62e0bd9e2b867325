/*
 * Builds the German help text from two parts: PlaceKeys picks the sentences for one kind of place,
 * and KeyHelp appends the one on the keys that work everywhere. An empty string from PlaceKeys
 * means that the place has no keys of its own. Nothing is kept between calls.
 */
#include "interaction/key_help.h"

namespace interaction {

namespace {
QString PlaceKeys(KeyPlace place)
{
    switch (place) {
    case KeyPlace::DrawingArea:
        // The pieces join into one string, so each but the last ends in a space; KeyHelp adds the
        // space that follows the whole text.
        return QStringLiteral("Pfeiltasten bewegen den Zeiger um 10 Pixel, mit Umschalt um 50, mit Steuerung um 1. "
                              "S, T und A bis H setzen den Zeiger auf den Punkt. "
                              "Leertaste setzt einen Punkt, auf einem Punkt nimmt sie ihn auf, "
                              "die Pfeiltasten tragen ihn, Leertaste legt ihn ab. "
                              "Entfernen löscht den Punkt unter dem Zeiger.");
    case KeyPlace::Table:
        return QStringLiteral("Tabulator und Pfeiltasten gehen zur nächsten Zelle, in gelbe Zellen lässt sich tippen, "
                              "der Wert gilt beim Weitergehen. Escape verwirft das Getippte. "
                              "Steuerung Tabulator verlässt die Tabelle.");
    case KeyPlace::ToolButton: return QStringLiteral("Leertaste schaltet die Ebene ein oder aus.");
    case KeyPlace::CheckBox: return QStringLiteral("Leertaste kreuzt an oder ab.");
    case KeyPlace::RadioButton: return QStringLiteral("Pfeiltasten wählen die andere Richtung.");
    case KeyPlace::SpinEdit: return QStringLiteral("Pfeil hoch und Pfeil runter ändern den Wert um 1.");
    case KeyPlace::PushButton: return QStringLiteral("Leertaste drückt den Knopf.");
    case KeyPlace::Text: return QStringLiteral("Pfeiltasten lesen den Text Zeile für Zeile.");
    // With no default label, a compiler can warn about a KeyPlace added later without a text.
    case KeyPlace::Elsewhere: break;
    }
    return QString();
}
} // namespace

QString KeyHelp(KeyPlace place)
{
    const QString here = PlaceKeys(place);
    const QString anywhere =
        QStringLiteral("Überall: Tabulator geht zum nächsten Bedienelement, Steuerung Z macht rückgängig, "
                       "Steuerung Y stellt wieder her, Steuerung C kopiert das Bild der Zeichenfläche.");
    // Testing for empty keeps a stray leading space out of the general sentence.
    return here.isEmpty() ? anywhere : here + QLatin1Char(' ') + anywhere;
}

} // namespace interaction
