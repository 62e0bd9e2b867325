/*
 * Drives the toggle buttons, option controls, sliders and spin buttons of a LessonWindow and
 * checks two outcomes: what lands in window.State and how far window.renderings() advances. Each
 * test shows a window, puts it into a known state, reads the rendering count as a baseline, acts,
 * then compares. The slider tests share one set of rows: a row carries a slider's name,
 * SliderNamed turns it into the matching widgets and State field, and SetUpSlider gives it a range
 * and position. The baseline has to be read after that setup and before the action.
 */
#include "window_fixture.h"

#include "app/slider_family.h"
#include "controls/controls.h"
#include "controls/spin_button.h"
#include "controls/track_bar.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

using widgets::SpinButton;

namespace {
// A slider of the control column with what belongs to it.
struct Slider {
    widgets::TrackBar* bar;
    // Points into the window's State, so a Slider must not outlive the window it was looked up in.
    int32_t* kept;
    widgets::Label* label; // shows the position, or null
    SpinButton* spin;
    // Handed to keepSliderPosition when a test raises the slider's event without moving the bar.
    SliderId id;
};

// Looks the name up in a table built anew on each call, because its pointers belong to the window
// passed in. The names must match those in AddSliderRows; there is no TB5 in either list.
Slider SliderNamed(LessonWindow& w, const QString& name)
{
    SharedState& s = w.State;
    const std::pair<const char*, Slider> sliders[] = {
        {"TB1", {w.slider1, &s.TrackValue1, w.sliderValue1, w.sliderSpinButton1, SliderId::Slider1}},
        {"TB2", {w.slider2, &s.TrackValue2, w.sliderValue2, w.sliderSpinButton2, SliderId::Slider2}},
        {"TB3", {w.slider3, &s.TrackValue3, nullptr, w.sliderSpinButton3, SliderId::Slider3}},
        {"TB4", {w.slider4, &s.TrackValue4, nullptr, w.sliderSpinButton4, SliderId::Slider4}},
        {"TB6", {w.slider6, &s.TrackValue6, nullptr, w.sliderSpinButton6, SliderId::Slider6}},
        {"TB7", {w.slider7, &s.TrackValue7, nullptr, w.sliderSpinButton7, SliderId::Slider7}},
        {"TB8", {w.slider8, &s.TrackValue8, nullptr, w.sliderSpinButton8, SliderId::Slider8}},
    };
    for (const auto& [sliderName, slider] : sliders) {
        if (name == QLatin1String(sliderName)) {
            return slider;
        }
    }
    // qFatal does not return, so a row name missing from the table ends the whole run and no
    // return value is needed here.
    qFatal("no slider %s", qPrintable(name));
}

void AddSliderRows()
{
    QTest::addColumn<QString>("slider");
    for (const char* name : {"TB1", "TB2", "TB3", "TB4", "TB6", "TB7", "TB8"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

// Puts a slider at `position` the way the script does: while configuring,
// storing the kept value itself.
void SetUpSlider(LessonWindow& window, const Slider& slider, int position)
{
    // With the flag set, the move below is not kept by the window, which is why the kept value is
    // written by hand. If the two differed, the first event afterwards would count as a real move.
    window.State.Configuring = true;
    // The range 0 to 10 holds every position the tests use, and spinButtonStopsAtTheEnds relies on
    // exactly these two ends.
    slider.bar->setMin(0);
    slider.bar->setMax(10);
    slider.bar->setPosition(position);
    *slider.kept = position;
    // Must be cleared before the test acts, or the slider's moves would go on being ignored.
    window.State.Configuring = false;
}

// Captions of the two value labels, to see that a slider writes only its own.
QStringList ValueLabels(const LessonWindow& window)
{
    // The order matters: sliderMoveKeepsPositionAndRepaints replaces entry 0 for sliderValue1 and
    // entry 1 for sliderValue2.
    return {window.sliderValue1->caption(), window.sliderValue2->caption()};
}
} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data. Every
// run builds its own window and sets the flags it depends on.
class TestToggles : public QObject {
    Q_OBJECT

private slots:
    void gridButtons_data();
    void gridButtons();
    void axesButtonsShareOneFlag_data();
    void axesButtonsShareOneFlag();
    void optionControlsRedraw_data();
    void optionControlsRedraw();
    void sliderMoveKeepsPositionAndRepaints_data() { AddSliderRows(); }
    void sliderMoveKeepsPositionAndRepaints();
    void sliderEventAtTheKeptPositionDoesNotRepaint_data() { AddSliderRows(); }
    void sliderEventAtTheKeptPositionDoesNotRepaint();
    void sliderIsIgnoredWhileConfiguring_data() { AddSliderRows(); }
    void sliderIsIgnoredWhileConfiguring();
    void spinButtonStepsItsSlider_data() { AddSliderRows(); }
    void spinButtonStepsItsSlider();
    void spinButtonStopsAtTheEnds_data() { AddSliderRows(); }
    void spinButtonStopsAtTheEnds();
};

void TestToggles::gridButtons_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("fine");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("gridAfter");
    QTest::addColumn<bool>("fineAfter");
    // Each button flips its own flag; switching it on clears the other flag, switching it off
    // leaves the other alone. So S10 turns (false, true) into (true, false), but (true, true) into
    // (false, true).
    QTest::addRow("none, coarse") << false << false << "S10" << true << false;
    QTest::addRow("none, fine") << false << false << "S16" << false << true;
    QTest::addRow("coarse, coarse") << true << false << "S10" << false << false;
    QTest::addRow("coarse, fine") << true << false << "S16" << false << true;
    QTest::addRow("fine, coarse") << false << true << "S10" << true << false;
    QTest::addRow("fine, fine") << false << true << "S16" << false << false;
    QTest::addRow("both, coarse") << true << true << "S10" << false << true;
    QTest::addRow("both, fine") << true << true << "S16" << true << false;
}

void TestToggles::gridButtons()
{
    QFETCH(bool, grid);
    QFETCH(bool, fine);
    QFETCH(QString, button);
    QFETCH(bool, gridAfter);
    QFETCH(bool, fineAfter);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    window.State.GridOn = grid;
    window.State.FineGridOn = fine;
    window.State.AxesOn = true;
    const quint64 before = window.renderings();

    window.findChild<QToolButton*>(button)->click();
    QCOMPARE(window.State.GridOn, gridAfter);
    QCOMPARE(window.State.FineGridOn, fineAfter);
    QCOMPARE(window.State.AxesOn, true);
    // No events are processed between the click and this check, so the rendering must already be
    // counted when click() returns.
    QCOMPARE(window.renderings(), before + 1);
}

void TestToggles::axesButtonsShareOneFlag_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("axesAfter"); // the axes start shown
    QTest::addRow("SpeedButton1") << QStringList{"SpeedButton1"} << false;
    QTest::addRow("S14") << QStringList{"S14"} << false;
    // Two flips of the same flag: true to false by the first button, back to true by the second.
    // Separate flags would not give this result.
    QTest::addRow("SpeedButton1 then S14") << QStringList{"SpeedButton1", "S14"} << true;
    QTest::addRow("S14 twice") << QStringList{"S14", "S14"} << true;
}

void TestToggles::axesButtonsShareOneFlag()
{
    QFETCH(QStringList, buttons);
    QFETCH(bool, axesAfter);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    window.State.AxesOn = true;
    window.State.GridOn = false;
    // The two grid flags start out different, so the checks below would notice an axes button that
    // changed or swapped them.
    window.State.FineGridOn = true;
    const quint64 before = window.renderings();

    for (const QString& name : buttons) {
        window.findChild<QToolButton*>(name)->click();
    }
    QCOMPARE(window.State.AxesOn, axesAfter);
    QCOMPARE(window.State.GridOn, false);
    QCOMPARE(window.State.FineGridOn, true);
    // One rendering per click, even when the flag ends where it began: two clicks give before + 2.
    QCOMPARE(window.renderings(), before + buttons.size());
}

void TestToggles::optionControlsRedraw_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("configuring");
    QTest::addColumn<int>("renderings");
    QTest::addRow("CB1") << "CB1" << false << 1;
    QTest::addRow("CB1 while configuring") << "CB1" << true << 1;
    QTest::addRow("CB2 while configuring") << "CB2" << true << 1;
    QTest::addRow("CB3") << "CB3" << false << 1;
    QTest::addRow("R2") << "R2" << false << 1;
    QTest::addRow("R2 while configuring") << "R2" << true << 0;
    QTest::addRow("r7") << "r7" << false << 1;
    QTest::addRow("r1 already selected") << "r1" << false << 0;
}

// Check boxes repaint whatever Configuring says; a radio button repaints
// when it becomes selected, and not while the window configures itself.
void TestToggles::optionControlsRedraw()
{
    QFETCH(QString, control);
    QFETCH(bool, configuring);
    QFETCH(int, renderings);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    // Selects r1 ahead of the baseline, so a repaint from this selection is not counted. The r1
    // row then clicks a button that is already selected and expects 0 renderings.
    window.horizontalSweepRadio->setChecked(true);
    window.State.Configuring = configuring;
    const quint64 before = window.renderings();

    // QAbstractButton is the common base of check boxes and radio buttons, so one lookup serves
    // every row.
    window.findChild<QAbstractButton*>(control)->click();
    QCOMPARE(window.renderings(), before + renderings);
}

void TestToggles::sliderMoveKeepsPositionAndRepaints()
{
    QFETCH(QString, slider);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    const Slider s = SliderNamed(window, slider);
    SetUpSlider(window, s, 2);
    QStringList labels = ValueLabels(window);
    const quint64 before = window.renderings();

    s.bar->setPosition(7);
    QCOMPARE(*s.kept, 7);
    QCOMPARE(window.renderings(), before + 1);
    // For a slider without a value label neither branch applies, and both captions must stay as
    // they were.
    if (s.label == window.sliderValue1) {
        labels[0] = QStringLiteral("7");
    } else if (s.label == window.sliderValue2) {
        labels[1] = QStringLiteral("7");
    }
    QCOMPARE(ValueLabels(window), labels);
}

void TestToggles::sliderEventAtTheKeptPositionDoesNotRepaint()
{
    QFETCH(QString, slider);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    const Slider s = SliderNamed(window, slider);
    SetUpSlider(window, s, 4);
    const QStringList labels = ValueLabels(window);
    const quint64 before = window.renderings();

    // Calls the handler directly, so the bar stays put: position and kept value are both 4, and
    // nothing may be repainted or relabelled.
    window.keepSliderPosition(s.id);
    QCOMPARE(*s.kept, 4);
    QCOMPARE(window.renderings(), before);
    QCOMPARE(ValueLabels(window), labels);
}

// While configuring a move is not even kept, so the first move after the
// configuration is compared with the position the script stored: moving
// back to it repaints nothing.
void TestToggles::sliderIsIgnoredWhileConfiguring()
{
    QFETCH(QString, slider);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    const Slider s = SliderNamed(window, slider);
    SetUpSlider(window, s, 3);
    const QStringList labels = ValueLabels(window);
    const quint64 before = window.renderings();

    window.State.Configuring = true;
    s.bar->setPosition(9);
    QCOMPARE(*s.kept, 3);
    QCOMPARE(window.renderings(), before);
    window.State.Configuring = false;
    // The bar really moves here, from 9 to 3, but the kept value is still 3, so the handler sees
    // no change.
    s.bar->setPosition(3);
    QCOMPARE(*s.kept, 3);
    QCOMPARE(window.renderings(), before);
    QCOMPARE(ValueLabels(window), labels);
    // 4 differs from the kept 3, so exactly one rendering shows that moves count again after
    // configuring.
    s.bar->setPosition(4);
    QCOMPARE(window.renderings(), before + 1);
}

void TestToggles::spinButtonStepsItsSlider()
{
    QFETCH(QString, slider);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    const Slider s = SliderNamed(window, slider);
    SetUpSlider(window, s, 5);
    const quint64 before = window.renderings();

    s.spin->click(SpinButton::Part::Top);
    QCOMPARE(s.bar->position(), 6);
    QCOMPARE(*s.kept, 6);
    s.spin->click(SpinButton::Part::Bottom);
    s.spin->click(SpinButton::Part::Bottom);
    QCOMPARE(s.bar->position(), 4);
    QCOMPARE(*s.kept, 4);
    // Three clicks, three renderings: 5 to 6, then 6 to 5 and 5 to 4.
    QCOMPARE(window.renderings(), before + 3);
    if (s.label != nullptr) {
        QCOMPARE(s.label->caption(), QStringLiteral("4"));
    }
}

void TestToggles::spinButtonStopsAtTheEnds()
{
    QFETCH(QString, slider);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    const Slider s = SliderNamed(window, slider);
    SetUpSlider(window, s, 10);
    const quint64 before = window.renderings();

    s.spin->click(SpinButton::Part::Top);
    QCOMPARE(s.bar->position(), 10);
    QCOMPARE(*s.kept, 10);
    // A step past the maximum changes nothing, so it must not cost a rendering either.
    QCOMPARE(window.renderings(), before);

    // Goes from 10 to 0 while configuring, which adds no rendering, so the earlier baseline still
    // holds for the lower end.
    SetUpSlider(window, s, 0);
    s.spin->click(SpinButton::Part::Bottom);
    QCOMPARE(s.bar->position(), 0);
    QCOMPARE(*s.kept, 0);
    QCOMPARE(window.renderings(), before);
}

// Supplies main(), which creates the application object and runs the test slots. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestToggles)
#include "tst_toggles.moc"
