// A seeded storm of random events on the whole window: presses, moves and
// releases of every button inside and outside the drawing area, the
// drawing area's keys (letters, arrows with and without Shift and Ctrl,
// Space, Delete), Tab and Ctrl+Tab wherever the focus is, tool buttons,
// check boxes, radio buttons, D1, D2, timer ticks, table edits with random
// texts, the table shown and hidden, and resizes, while a stand-in for a
// screen reader takes every accessibility event the window sends and now
// and then reads the picture's points and the table's cells. A second storm
// mixes Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z into the events, wherever the focus
// is; a third mixes fingers from a touch screen into those (up to three at
// once: down, moves, lifts, cancels, now and then a hold waited out). After every event the lesson's invariants must hold. Settings:
// PUNKT_STORM_EVENTS (how many events in each storm) and PUNKT_STORM_SEED
// (which storm).
#include "app/lesson_window.h"

#include "accessibility/accessible_events.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/spin_edit.h"
#include "controls/string_grid.h"
#include "controls/timer.h"
#include "geometry/point_table.h"
#include "interaction/touch_rules.h"
#include "keyboard/window_keys.h"
#include "table/number_text.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <deque>
#include <random>
#include <set>

namespace {
// Falls back when the variable is unset or not a plain number: toULongLong clears ok for an empty
// string as for "12x". A 0 is a valid value, so an event count of 0 runs no events.
quint64 Setting(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The table as it must read after a repaint, worked out here from the point
// table alone: S and T, A to H in their groups, A' to E' as 2S - P.
QString ExpectedCell(const SharedState& state, int col, int row)
{
    using geometry::StoredPoint;
    const int32_t origin = state.Origin();
    auto text = [&](const QString& label, StoredPoint p, int part) {
        return part == 0 ? label : part == 1 ? table::StoredXText(p.x, origin) : table::StoredYText(p.y, origin);
    };
    // Nine columns make three groups of label, x and y. Column 4, for instance, is group 1, part
    // 1: the x column of the middle group.
    const int group = col / 3;
    const int part = col % 3;
    const StoredPoint s = state.PointTable[geometry::IndexS];
    if (group == 0 && row == 1) {
        return text(QStringLiteral("S"), s, part);
    }
    if (group == 0 && row == 2) {
        return text(QStringLiteral("T"), state.PointTable[geometry::IndexT], part);
    }
    // Maps rows 1 to 5 to point numbers: the first group holds points 1 to 3 under S and T, the
    // second 4 to 8, the third 1 to 5 again as reflections. Column 4, row 2 gives point 5, so the
    // x of E.
    const int point = group == 0 ? row - 2 : group == 1 ? row + 3 : row;
    // Points not placed yet must leave their cells empty. S and T returned above, so they are
    // expected whatever PointCount is.
    if (point < 1 || point > state.PointCount || (group == 2 && point > 5)) {
        return QString();
    }
    const QString letter(QChar(u'A' + point - 1));
    const StoredPoint p = state.PointTable[point];
    return group == 2 ? text(letter + QLatin1Char('\''), geometry::Reflect(p, s), part) : text(letter, p, part);
}

// Decimal commas and points, blanks, non-numbers, signs, several separators, and exponents past
// the range of a double such as 1e400.
const char* const Texts[] = {"1,5", "-2.25", "0", "", " ", "abc", "1e400", "-1e400", "3,", ",5", "1.000,5",
                             "99999", "-0,02", "7e-3", "2,5e1", "+4", "1,2,3", "  -3", "1e99999999999"};
} // namespace

class TestStorm : public QObject {
    Q_OBJECT

private slots:
    void invariantsHoldThroughARandomStorm_data();
    void invariantsHoldThroughARandomStorm();

private:
    void event();
    void historyKey();
    void mouse(QEvent::Type type, Qt::MouseButton button);
    void finger();
    void drawingAreaKey();
    void tabKey();
    void readAsAScreenReader();
    void check(quint64 renderingsBefore);
    template <class T>
    T* pick(std::initializer_list<T*> items)
    {
        return *(items.begin() + uniform(0, int(items.size()) - 1));
    }
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    void note(const QString& what);

    std::unique_ptr<LessonWindow> window_;
    std::mt19937_64 random_;
    Qt::MouseButtons held_;
    std::deque<QString> recent_;
    quint64 told_ = 0; // accessibility events
    bool withHistory_ = false;
    bool withFingers_ = false;
    std::set<int> fingers_; // the ids of the fingers down
    quint64 holdsWaited_ = 0;
    quint64 eventsSoFar_ = 0;
    quint64 historySteps_ = 0; // undos and redos that found a step
};

// Keeps the latest 12 entries, oldest first; the 13th pushes out the first. Actions are noted
// after they were sent, so the texts can report the resulting size or focus.
void TestStorm::note(const QString& what)
{
    recent_.push_back(what);
    if (recent_.size() > 12) {
        recent_.pop_front();
    }
}

void TestStorm::mouse(QEvent::Type type, Qt::MouseButton button)
{
    widgets::PaintBox* box = window_->drawingArea;
    // Four draws in five land inside. The other range reaches 80 pixels past each edge but covers
    // the box as well, so some of those points are inside too.
    const bool inside = uniform(0, 4) > 0;
    const QPointF at = inside ? QPointF(uniform(0, box->width() - 1), uniform(0, box->height() - 1))
                              : QPointF(uniform(-80, box->width() + 80), uniform(-80, box->height() + 80));
    // Changed before the event is built, because Qt's buttons() includes the button being pressed
    // and leaves out the one being released. Presses and releases need not pair up: repeating
    // either leaves the flags as they are.
    if (type == QEvent::MouseButtonPress) {
        held_ |= button;
    } else if (type == QEvent::MouseButtonRelease) {
        held_ &= ~button;
    }
    // A move names no button of its own; what is held goes in the next argument. Sending straight
    // to the box delivers outside positions too, as a mouse grab would.
    QMouseEvent event(type, at, box->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held_,
                      Qt::NoModifier);
    QApplication::sendEvent(box, &event);
    note(QStringLiteral("mouse %1 button %2 at %3,%4").arg(int(type)).arg(int(button)).arg(at.x()).arg(at.y()));
}

// A finger somewhere on the part of the drawing area that the screen
// shows (Qt finds no window for a touch point beyond it).
void TestStorm::finger()
{
    static QPointingDevice* const screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    widgets::PaintBox* box = window_->drawingArea;
    const QRect shown = box->rect() & QRect(box->mapFromGlobal(box->screen()->geometry().topLeft()),
                                            box->screen()->geometry().size());
    if (shown.isEmpty()) {
        return;
    }
    // A wait of half a second at most once in 2,000 events, so that holds
    // delete now and then and the storm keeps its pace.
    if (window_->State.Dragging && holdsWaited_ * 2000 <= eventsSoFar_ && uniform(0, 9) == 0) {
        ++holdsWaited_;
        QTest::qWait(interaction::HoldToDeleteMs + 50);
        note(QStringLiteral("a hold waited out"));
        return;
    }
    const QPoint at(uniform(shown.left(), shown.right()), uniform(shown.top(), shown.bottom()));
    const int id = uniform(0, 2);
    if (!fingers_.empty() && uniform(0, 30) == 0) {
        QTouchEvent cancel(QEvent::TouchCancel, screen);
        QApplication::sendEvent(box, &cancel);
        note(QStringLiteral("touch cancelled"));
        return;
    }
    QTest::QTouchEventWidgetSequence sequence = QTest::touchEvent(box, screen);
    for (int other : fingers_) {
        if (other != id) {
            sequence.stationary(other);
        }
    }
    QString step;
    if (fingers_.count(id) == 0) {
        sequence.press(id, at, box);
        fingers_.insert(id);
        step = QStringLiteral("down");
    } else if (uniform(0, 2) > 0) {
        sequence.move(id, at, box);
        step = QStringLiteral("moves");
    } else {
        sequence.release(id, at, box);
        fingers_.erase(id);
        step = QStringLiteral("up");
    }
    sequence.commit();
    note(QStringLiteral("finger %1 %2 at %3,%4").arg(id).arg(step).arg(at.x()).arg(at.y()));
}

void TestStorm::drawingAreaKey()
{
    // Arrows and Space stand twice to come up more often: of 16 entries each arrow has two and
    // Delete one. In the same way half of the modifier draws are plain keys.
    constexpr int Keys[] = {Qt::Key_S, Qt::Key_T, Qt::Key_A, Qt::Key_C, Qt::Key_H, Qt::Key_Left, Qt::Key_Right,
                            Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                            Qt::Key_Space, Qt::Key_Space, Qt::Key_Delete};
    constexpr Qt::KeyboardModifier Modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                  Qt::ControlModifier};
    const int key = Keys[uniform(0, int(std::size(Keys)) - 1)];
    const Qt::KeyboardModifier modifier = Modifiers[uniform(0, 3)];
    QKeyEvent press(QEvent::KeyPress, key, modifier);
    QApplication::sendEvent(window_->drawingArea, &press);
    note(QStringLiteral("drawing area key %1 modifier %2").arg(key).arg(int(modifier)));
}

// Where the focus is: Tab, Shift+Tab, Ctrl+Tab or Ctrl+Shift+Tab.
void TestStorm::tabKey()
{
    // The focus may be nowhere, and keyClick needs a widget to send to, so the window takes the
    // key then.
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_.get();
    const bool control = uniform(0, 1) == 1;
    const bool back = uniform(0, 1) == 1;
    const Qt::KeyboardModifiers modifiers =
        (control ? Qt::ControlModifier : Qt::NoModifier) | (back ? Qt::ShiftModifier : Qt::NoModifier);
    // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so key and modifier are chosen
    // together.
    QTest::keyClick(focus, back ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
    note(QStringLiteral("tab control %1 back %2, focus on %3")
             .arg(control)
             .arg(back)
             .arg(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : QString()));
}

// Every point of the picture and every cell of the table, as a reader
// walks them.
void TestStorm::readAsAScreenReader()
{
    for (QObject* object : std::initializer_list<QObject*>{window_->drawingArea, window_->coordinateTable}) {
        QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(object);
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            QVERIFY(child != nullptr && child->isValid());
            // Index and child must be inverse to each other, so that a reader can find its place
            // again from the child alone.
            QCOMPARE(parent->indexOfChild(child), i);
            QVERIFY(child->parent() == parent);
            // The results are dropped; the calls only have to work in whatever state the storm has
            // reached.
            child->text(QAccessible::Name);
            child->rect();
        }
    }
    note(QStringLiteral("screen reader read the picture and the table"));
}

// Undo or redo where the focus is. Where the window took the key, nothing
// is under way any more, and where it went to another figure, the opposite
// key brings back the one from before exactly, and the key again the one
// after.
void TestStorm::historyKey()
{
    LessonWindow& w = *window_;
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_.get();
    const bool undo = uniform(0, 1) == 0;
    const bool redoByY = uniform(0, 1) == 0; // else Ctrl+Shift+Z
    const auto press = [&](bool back) {
        if (back || redoByY) {
            QTest::keyClick(focus, back ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        } else {
            QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
    };
    note(QStringLiteral("%1 with the focus on %2").arg(undo ? "undo" : "redo", focus->metaObject()->className()));
    const auto action = undo ? widgets::WindowKeys::Action::Undo : widgets::WindowKeys::Action::Redo;
    if (widgets::WindowKeys::LeftToTextField(focus, action)) {
        press(undo);
        return;
    }
    // Ending a drag or a sweep moves nothing, so a new figure is the step's.
    const interaction::Figure before = w.figureNow();
    press(undo);
    QVERIFY(!w.State.Dragging && !w.State.SimulationOn);
    const interaction::Figure after = w.figureNow();
    if (after == before || QTest::currentTestFailed()) {
        return;
    }
    ++historySteps_;
    press(!undo);
    QVERIFY(w.figureNow() == before);
    press(undo);
    QVERIFY(w.figureNow() == after);
}

void TestStorm::event()
{
    ++eventsSoFar_;
    LessonWindow& w = *window_;
    constexpr Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton button = Buttons[uniform(0, 3)];
    switch (uniform(0, withFingers_ ? 24 : withHistory_ ? 21 : 19)) {
    case 0: case 1: case 2: mouse(QEvent::MouseButtonPress, button); break;
    case 3: case 4: case 5: mouse(QEvent::MouseMove, Qt::NoButton); break;
    case 6: mouse(QEvent::MouseButtonRelease, button); break;
    case 7:
        pick({w.coarseGridButton, w.fineGridButton, w.axesButton, w.secondAxesButton})->click();
        note(QStringLiteral("tool button"));
        break;
    case 8:
        pick({w.mirrorLinesCheck, w.secondReflectionCheck, w.translationCheck, w.showTableCheck})->click();
        note(QStringLiteral("check box"));
        break;
    case 9: pick({w.horizontalSweepRadio, w.verticalSweepRadio})->click(); note(QStringLiteral("radio")); break;
    case 10: pick({w.guideGridButton, w.simulationButton})->click(); note(QStringLiteral("button")); break;
    case 11:
        // A tick outside a run moves S where no change of the figure can
        // happen; the timer sends none, and the storm with undo sends none.
        if (!withHistory_ || w.State.SimulationOn) {
            emit w.animationTimer->tick();
        }
        note(QStringLiteral("tick"));
        break;
    case 12: {
        const int col = uniform(0, 8);
        const int row = uniform(1, 5);
        const QString text = QString::fromUtf8(Texts[uniform(0, int(std::size(Texts)) - 1)]);
        w.coordinateTable->setCell(col, row, text);
        emit w.coordinateTable->clicked();
        note(QStringLiteral("cell %1,%2 = '%3'").arg(col).arg(row).arg(text));
        break;
    }
    case 13:
        // A size of its own comes back to the design size; maximising and
        // restoring lay the window out anew.
        if (uniform(0, 1) == 0) {
            w.resize(uniform(300, 1600), uniform(200, 1100));
            note(QStringLiteral("resize to %1x%2").arg(w.width()).arg(w.height()));
        } else {
            w.setWindowState(w.isMaximized() ? Qt::WindowNoState : Qt::WindowMaximized);
            note(QStringLiteral("maximised %1").arg(w.isMaximized()));
        }
        break;
    case 14: pick({w.delayEdit, w.stepWidthEdit})->stepBy(uniform(-3, 3)); note(QStringLiteral("spin edit")); break;
    case 15: case 16: drawingAreaKey(); break;
    case 17: tabKey(); break;
    case 18: readAsAScreenReader(); break;
    case 20: case 21: historyKey(); break;
    case 22: case 23: case 24: finger(); break;
    default: QCoreApplication::processEvents(); note(QStringLiteral("events")); break;
    }
}

void TestStorm::check(quint64 renderingsBefore)
{
    const SharedState& state = window_->State;
    QVERIFY(state.PointCount >= 0 && state.PointCount <= geometry::MaxPoints);
    QCOMPARE(window_->animationTimer->isActive(), state.SimulationOn);
    QCOMPARE(window_->animationTimer->interval() > 0, state.SimulationOn);
    QVERIFY(!state.Configuring);
    const widgets::PaintBox* box = window_->drawingArea;
    QVERIFY(box->rect().contains(box->keyboardPointer()));
    // Every change of the figure is noted by the time nothing is under way.
    if (withHistory_ && !state.Dragging && !state.SimulationOn) {
        QVERIFY(window_->figureNow() == window_->figureHistory().recorded());
    }
    if (window_->renderings() == renderingsBefore) {
        return;
    }
    QCOMPARE(window_->backBuffer().size(), window_->drawingPanel->size());
    for (int row = 1; row <= 5; ++row) {
        for (int col = 0; col <= 8; ++col) {
            QCOMPARE(window_->coordinateTable->cell(col, row), ExpectedCell(state, col, row));
        }
    }
}

void TestStorm::invariantsHoldThroughARandomStorm_data()
{
    QTest::addColumn<bool>("withHistory");
    QTest::addColumn<bool>("withFingers");
    QTest::addRow("the lesson's events") << false << false;
    QTest::addRow("undo and redo among them") << true << false;
    QTest::addRow("fingers, undo and redo among them") << true << true;
}

void TestStorm::invariantsHoldThroughARandomStorm()
{
    QFETCH(bool, withHistory);
    QFETCH(bool, withFingers);
    withHistory_ = withHistory;
    withFingers_ = withFingers;
    fingers_.clear();
    holdsWaited_ = 0;
    eventsSoFar_ = 0;
    historySteps_ = 0;
    told_ = 0;
    recent_.clear();
    held_ = {};
    const quint64 seed = Setting("PUNKT_STORM_SEED", 20261216);
    const quint64 events = Setting("PUNKT_STORM_EVENTS", 5000);
    random_.seed(seed);
    // Each event is read as a reader would read it the moment it comes.
    widgets::SetAccessibleEventSink([this](QAccessibleEvent& event) {
        ++told_;
        QAccessibleInterface* about = event.accessibleInterface();
        QVERIFY(about != nullptr && about->isValid());
        about->text(QAccessible::Name);
        about->state();
    });
    window_ = std::make_unique<LessonWindow>();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    for (quint64 i = 0; i < events; ++i) {
        const quint64 before = window_->renderings();
        event();
        QCoreApplication::sendPostedEvents();
        check(before);
        if (QTest::currentTestFailed()) {
            QStringList last(recent_.begin(), recent_.end());
            qWarning("storm seed %llu failed at event %llu; the last events:\n  %s", seed, i,
                     qPrintable(last.join(QStringLiteral("\n  "))));
            return;
        }
    }
    qInfo("storm seed %llu: %llu events survived, %llu renderings, %llu accessibility events, %llu steps undone "
          "or redone, %llu holds waited out",
          seed, events, window_->renderings(), told_, historySteps_, holdsWaited_);
    window_.reset();
    widgets::SetAccessibleEventSink({});
}

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
