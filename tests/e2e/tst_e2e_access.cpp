// The real program with the keyboard alone (xdotool keys) and read as a
// screen reader reads it, over the accessibility bus (AT-SPI, pyatspi) of a
// D-Bus session of its own (CTest runs the suite under dbus-run-session).
// Qt's bridge talks only when a reader listens or it is told to always, as
// here. A failing scenario leaves its screenshot in e2e-failures.
#include "lesson_suite.h"
#include "screen_reader.h"

#include <QJsonArray>
#include <QTest>

#include <memory>

using e2e::Has;
using e2e::NameOf;
using e2e::RoleOf;

namespace {
// The controls a learner sees, as Tab visits them from the start.
const QList<QPair<QString, QString>> TabStops = {
    {"toggle button", "Achsen"},
    {"toggle button", "Feines Gitter"},
    {"toggle button", "Gitter"},
    {"check box", "Tabelle anzeigen"},
    {"spin button", "Verzögerung in Millisekunden"},
    {"spin button", "Schrittweite in Pixeln"},
    {"push button", "Simulation"},
    {"radio button", "waagerecht"},
    {"check box", "Spiegellinien"},
    {"check box", "2.Punktspiegelung"},
    {"check box", "Verschiebung zeigen"},
    {"canvas", "Zeichenfläche"},
};

bool IsFocused(const QJsonValue& object, const QString& name)
{
    return NameOf(object) == name && Has(object, QStringLiteral("focused"));
}

QStringList Names(const QJsonArray& objects)
{
    QStringList names;
    for (const QJsonValue& object : objects) {
        names << NameOf(object);
    }
    return names;
}
} // namespace

class TestEndToEndAccess : public e2e::LessonSuite {
    Q_OBJECT

private slots:
    void init();

    void tabWalksTheShownControlsAndReadsThem();
    void everyShownControlHasANameAndCutOffOnesAreNotThere();
    void ctrlTabLeadsOutOfTheTable();
    void keyboardPointerAddsAndCarriesAPointThatIsReadBack();

private:
    void focusNamed(const QString& name);

    std::unique_ptr<e2e::ScreenReader> reader_;
};

void TestEndToEndAccess::init()
{
    reader_ = std::make_unique<e2e::ScreenReader>(session_);
    QVERIFY2(reader_->activate(), "the accessibility bus did not start (at-spi2-core, python3-pyatspi)");
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    QVERIFY(startLesson(environment));
    const QJsonValue first = reader_->waitFor([this] { return reader_->focused(); },
                                              [](const QJsonValue& focused) { return !NameOf(focused).isEmpty(); });
    QCOMPARE(NameOf(first), TabStops.first().second);
}

// Presses Tab until the reader hears `name` focused.
void TestEndToEndAccess::focusNamed(const QString& name)
{
    for (int i = 0; i < TabStops.size() && !IsFocused(reader_->focused(), name); ++i) {
        window_->key(QStringLiteral("Tab"));
    }
    const QJsonValue focused = reader_->waitFor([this] { return reader_->focused(); },
                                                [&name](const QJsonValue& now) { return IsFocused(now, name); });
    QCOMPARE(NameOf(focused), name);
}

void TestEndToEndAccess::tabWalksTheShownControlsAndReadsThem()
{
    for (int i = 1; i <= TabStops.size(); ++i) {
        const auto& [role, name] = TabStops[i % TabStops.size()];
        window_->key(QStringLiteral("Tab"));
        const QJsonValue focused = reader_->waitFor([this] { return reader_->focused(); },
                                                    [&name](const QJsonValue& now) { return IsFocused(now, name); });
        QCOMPARE(NameOf(focused), name);
        QCOMPARE(RoleOf(focused), role);
        QVERIFY(Has(focused, QStringLiteral("showing")));
    }
    // Shift+Tab goes back the same way: from the axes button to the drawing area.
    window_->key(QStringLiteral("shift+Tab"));
    const QJsonValue back = reader_->waitFor([this] { return reader_->focused(); }, [](const QJsonValue& now) {
        return IsFocused(now, QStringLiteral("Zeichenfläche"));
    });
    QCOMPARE(RoleOf(back), QStringLiteral("canvas"));
    QVERIFY(NameOf(back).size() > 0);
    // Described by what it holds and where its pointer is.
    const QString described = back.toObject().value(QStringLiteral("description")).toString();
    QVERIFY2(described.startsWith(QStringLiteral("S bei x ")) && described.contains(QStringLiteral(". Zeiger bei x ")),
             qPrintable(described));
}

// Every control a reader can reach by Tab has a name; the spin edits tell
// their values; no control the panels cut off is there.
void TestEndToEndAccess::everyShownControlHasANameAndCutOffOnesAreNotThere()
{
    const QJsonArray tree = reader_->tree();
    QVERIFY(!tree.isEmpty());
    // The Tab stops, and R2, which the arrows reach from r1; the
    // description is text to read.
    QStringList expected{QStringLiteral("senkrecht"), QStringLiteral("Beschreibung")};
    for (const auto& stop : TabStops) {
        expected << stop.second;
    }
    QStringList focusable;
    for (const QJsonValue& object : tree) {
        if (Has(object, QStringLiteral("focusable"))) {
            focusable << NameOf(object);
        }
    }
    expected.sort();
    focusable.sort();
    QCOMPARE(focusable, expected);
    const QStringList names = Names(tree);
    for (const QString& label : {QStringLiteral("Punktspiegelung"), QStringLiteral("Beschreibung"),
                                 QStringLiteral("S bei x 0, y 0"), QStringLiteral("senkrecht")}) {
        QVERIFY2(names.contains(label), qPrintable(label));
    }
    QVERIFY(!names.contains(QStringLiteral("kepler-galileisch"))); // r7, cut off
    QCOMPARE(names.count(QStringLiteral("Achsen")), 1);             // S14 is beyond the title bar
    for (const QJsonValue& object : tree) {
        if (NameOf(object) == QStringLiteral("Verzögerung in Millisekunden") && RoleOf(object) == QStringLiteral("spin button")) {
            QCOMPARE(object.toObject().value(QStringLiteral("value")).toArray(), (QJsonArray{1.0, 1.0, 50.0}));
        }
    }
}

// With the table shown, Tab moves from cell to cell; Ctrl+Tab leads on to
// "Tabelle kopieren", Ctrl+Shift+Tab back to the drawing area.
void TestEndToEndAccess::ctrlTabLeadsOutOfTheTable()
{
    focusNamed(QStringLiteral("Tabelle anzeigen"));
    window_->key(QStringLiteral("space"));
    // The table comes first in the Tab order, before its copy button and
    // the tool buttons.
    for (int i = 0; i < 8 && RoleOf(reader_->focused()) != QStringLiteral("table cell"); ++i) {
        window_->key(QStringLiteral("shift+Tab"));
    }
    const QJsonValue inTable = reader_->waitFor([this] { return reader_->focused(); }, [](const QJsonValue& now) {
        return RoleOf(now) == QStringLiteral("table cell");
    });
    QCOMPARE(RoleOf(inTable), QStringLiteral("table cell"));
    // The first cell holds S's name, the next its x, which a learner types.
    QCOMPARE(NameOf(inTable), QStringLiteral("S"));
    QVERIFY(!Has(inTable, QStringLiteral("editable")));
    window_->key(QStringLiteral("Tab"));
    const QJsonValue typed = reader_->waitFor([this] { return reader_->focused(); }, [](const QJsonValue& now) {
        return RoleOf(now) == QStringLiteral("table cell") && Has(now, QStringLiteral("editable"));
    });
    QCOMPARE(NameOf(typed), QStringLiteral("0"));
    QVERIFY(Has(typed, QStringLiteral("editable")));
    window_->key(QStringLiteral("ctrl+Tab"));
    const QJsonValue out = reader_->waitFor([this] { return reader_->focused(); }, [](const QJsonValue& now) {
        return IsFocused(now, QStringLiteral("Tabelle kopieren"));
    });
    QCOMPARE(NameOf(out), QStringLiteral("Tabelle kopieren"));
    window_->key(QStringLiteral("shift+Tab")); // back into the table
    window_->key(QStringLiteral("ctrl+shift+Tab"));
    const QJsonValue before = reader_->waitFor([this] { return reader_->focused(); }, [](const QJsonValue& now) {
        return IsFocused(now, QStringLiteral("Zeichenfläche"));
    });
    QCOMPARE(NameOf(before), QStringLiteral("Zeichenfläche"));
}

// Space on empty ground adds A at the pointer; A puts the pointer on it,
// Space picks it, the arrows carry it, Space drops it; the reader hears
// the point come and its new coordinates.
void TestEndToEndAccess::keyboardPointerAddsAndCarriesAPointThatIsReadBack()
{
    window_->key(QStringLiteral("shift+Tab")); // the drawing area is the last stop
    focusNamed(QStringLiteral("Zeichenfläche"));
    QVERIFY(reader_->startListening(6));
    // The pointer starts in the middle of the area, paint-box (412, 335):
    // world (0,52 | 0,02) with S at (386, 336) and 50 pixels a unit.
    window_->key(QStringLiteral("space"));
    const QString placed = QStringLiteral("A bei x 0,52, y 0,02");
    const auto hasChild = [](const QString& child) {
        return [child](const QJsonValue& children) { return Names(children.toArray()).contains(child); };
    };
    QJsonValue children = reader_->waitFor([this] { return reader_->childrenOf(QStringLiteral("Zeichenfläche")); },
                                           hasChild(placed));
    QVERIFY2(Names(children.toArray()).contains(placed), qPrintable(Names(children.toArray()).join(", ")));
    window_->key(QStringLiteral("a"));
    window_->key(QStringLiteral("space"));
    window_->key(QStringLiteral("Right"));
    window_->key(QStringLiteral("Right"));
    window_->key(QStringLiteral("shift+Up"));
    window_->key(QStringLiteral("space"));
    const QString carried = QStringLiteral("A bei x 0,92, y 1,02");
    children = reader_->waitFor([this] { return reader_->childrenOf(QStringLiteral("Zeichenfläche")); },
                                hasChild(carried));
    QVERIFY2(Names(children.toArray()).contains(carried), qPrintable(Names(children.toArray()).join(", ")));
    QVERIFY(Names(children.toArray()).contains(QStringLiteral("A Strich bei x minus 0,92, y minus 1,02")));
    // The bus carried the news: A came, and was last heard where it ended.
    QStringList heard;
    bool added = false;
    for (const QJsonObject& event : reader_->events()) {
        const QString type = event.value(QStringLiteral("type")).toString();
        added = added || type.startsWith(QStringLiteral("object:children-changed:add"));
        const QString name = NameOf(event.value(QStringLiteral("source")));
        if (type.startsWith(QStringLiteral("object:property-change:accessible-name")) && name.startsWith("A bei ")) {
            heard << name;
        }
    }
    QVERIFY(added);
    QVERIFY2(!heard.isEmpty() && heard.last() == carried, qPrintable(heard.join(", ")));
    // And the screen shows the point where the reader says it is.
    QVERIFY(window_->waitFor([](const QImage& image) {
        const QPoint at = e2e::LessonWindow::paintBoxPoint(412 + 20, 335 - 50);
        int red = 0;
        for (int y = -4; y <= 4; ++y) {
            for (int x = -4; x <= 4; ++x) {
                red += e2e::SameColour(image.pixel(at + QPoint(x, y)), QColor(255, 0, 0)) ? 1 : 0;
            }
        }
        return red >= 12;
    }));
}

QTEST_GUILESS_MAIN(TestEndToEndAccess)
#include "tst_e2e_access.moc"
