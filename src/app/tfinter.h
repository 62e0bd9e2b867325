#pragma once

#include "app/shared_state.h"
#include "config/lesson_script.h"
#include "geometry/background.h"
#include "platform/design_size.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QLabel;

namespace platform {
class Canvas;
class Edit;
class Label;
class PaintBox;
class Panel;
class SpinButton;
class SpinEdit;
class StringGrid;
class StringList;
class Timer;
class TrackBar;
} // namespace platform

namespace geometry {
struct RenderContext;
}

// The one window of the lesson. Controls carry the short names of the
// window's layout (kind and number: panels P.., sliders TB.., check boxes
// CB.., labels L.., buttons D..), also as their objectName. Every handler is
// a method of this class; each is defined in the folder of its subsystem.
class TFInter : public QWidget {
    Q_OBJECT

public:
    // The window configures itself from `script`, the items of ListBox1.
    explicit TFInter(const QStringList& script = config::LessonScript(), QWidget* parent = nullptr);
    ~TFInter() override;

    static constexpr int DesignWidth = 1001;
    static constexpr int DesignHeight = 701;

    // --- Window fields
    QImage BackBuffer;                            // the scene, sized to P12
    std::unique_ptr<platform::StringList> TitleList;   // lesson titles, sorted
    int TitleIndex = 0;                           // current title in TitleList
    std::unique_ptr<platform::StringList> ScriptLines; // working copy of the script
    int HelpContext = 101;                        // help topic of the window
    SharedState State;
    // Renderings of the scene so far; tests read it to tell whether an event
    // repainted.
    quint64 Renderings = 0;
    // The grids and axes of the last rendering, reused while they stay the same.
    geometry::BackgroundCache SceneBackground;

    // --- Frame panels
    platform::Panel* P5 = nullptr;  // fills the window
    platform::Panel* P7 = nullptr;  // fills P5
    platform::Panel* P14 = nullptr; // top bar with the lesson title
    platform::Panel* P11 = nullptr; // white strip at the bottom
    platform::Panel* P17 = nullptr; // control column
    platform::Panel* P12 = nullptr; // drawing area; its resize runs Neuwert

    // --- Top bar
    platform::Panel* P9 = nullptr; // "  Körper" with Co2, never shown here
    QComboBox* Co2 = nullptr;
    platform::Panel* P1 = nullptr; // " Typ" with Co3, never shown here
    QComboBox* Co3 = nullptr;
    QListWidget* ListBox1 = nullptr; // hidden; its items are the lesson script
    QLabel* I5 = nullptr;            // hidden, empty picture
    QToolButton* SpeedButton1 = nullptr; // axes
    QToolButton* S16 = nullptr;          // fine grid
    QToolButton* S10 = nullptr;          // coarse grid
    QToolButton* S14 = nullptr;          // axes, in view only when wider

    // --- Drawing area
    platform::PaintBox* PaintBox1 = nullptr;
    platform::Panel* P18 = nullptr; // coordinate table panel
    platform::StringGrid* SG1 = nullptr;
    platform::Label* L20 = nullptr;
    QPushButton* D3 = nullptr; // "Tabelle kopieren"
    platform::Timer* Timer1 = nullptr;

    // --- Control column, from the top
    platform::Panel* P22 = nullptr; // spacer
    platform::Panel* P23 = nullptr; // slider 1
    platform::Label* L2 = nullptr;
    platform::Label* L7 = nullptr;
    platform::TrackBar* TB1 = nullptr;
    platform::SpinButton* s13 = nullptr;
    platform::Panel* P24 = nullptr; // slider 2
    platform::Label* L3 = nullptr;
    platform::Label* L8 = nullptr;
    platform::TrackBar* TB2 = nullptr;
    platform::SpinButton* s15 = nullptr;
    platform::Panel* P21 = nullptr; // slider 3
    platform::Label* L9 = nullptr;
    platform::Label* L10 = nullptr;
    platform::TrackBar* TB3 = nullptr;
    platform::SpinButton* Rx3 = nullptr;
    platform::Panel* P20 = nullptr; // slider group
    platform::Label* L11 = nullptr;
    platform::Label* L12 = nullptr;
    platform::TrackBar* TB4 = nullptr;
    platform::SpinButton* Rx4 = nullptr;
    platform::Label* L14 = nullptr;
    platform::Label* L15 = nullptr;
    platform::TrackBar* TB6 = nullptr;
    platform::SpinButton* Rx5 = nullptr;
    platform::Label* L17 = nullptr;
    platform::Label* L18 = nullptr;
    platform::TrackBar* TB7 = nullptr;
    platform::SpinButton* Rx6 = nullptr;
    platform::Label* tb8x = nullptr;
    platform::Label* tb8y = nullptr;
    platform::TrackBar* TB8 = nullptr;
    platform::SpinButton* Rx8 = nullptr;
    platform::Panel* P25 = nullptr; // input fields
    platform::Label* L4 = nullptr;
    platform::Label* L5 = nullptr;
    platform::Label* L19 = nullptr;
    platform::Label* L13 = nullptr;
    platform::Edit* E1 = nullptr;
    platform::Edit* E2 = nullptr;
    platform::Edit* E3 = nullptr;
    platform::Edit* E4 = nullptr;
    platform::Panel* P15 = nullptr; // table switch
    QCheckBox* CB7 = nullptr;
    platform::Panel* P27 = nullptr; // button D1
    QPushButton* D1 = nullptr;
    platform::Panel* P28 = nullptr; // simulation
    platform::SpinEdit* Rx1 = nullptr; // delay in milliseconds
    platform::SpinEdit* rx2 = nullptr; // step width in pixels
    platform::Label* L6 = nullptr;
    QPushButton* D2 = nullptr;
    platform::Panel* P13 = nullptr; // radio buttons
    QRadioButton* r1 = nullptr;
    QRadioButton* R2 = nullptr;
    QRadioButton* R3 = nullptr;
    QRadioButton* R4 = nullptr;
    QRadioButton* R5 = nullptr;
    QRadioButton* R6 = nullptr;
    QRadioButton* r7 = nullptr;
    platform::Panel* P19 = nullptr; // check boxes
    QCheckBox* CB1 = nullptr;
    QCheckBox* CB2 = nullptr;
    QCheckBox* CB3 = nullptr;
    QCheckBox* CB4 = nullptr;
    QCheckBox* CB5 = nullptr;
    QCheckBox* CB6 = nullptr;
    platform::Panel* P29 = nullptr; // results list
    platform::Panel* P26 = nullptr;
    platform::Panel* P32 = nullptr;
    platform::Panel* P31 = nullptr;
    QListWidget* LB2 = nullptr;
    platform::Panel* P30 = nullptr; // description
    platform::Panel* P16 = nullptr;
    platform::Panel* P10 = nullptr;
    platform::Panel* P30Margin = nullptr; // the unnamed right margin of P30
    QPlainTextEdit* M2 = nullptr;

    // --- Lifecycle (app/)
    void FormCreate();
    void FormShow();
    void FormDestroy();

    // --- Lesson script (config/)
    void listeerstellen();
    void Neuwert();

    // --- Picture (geometry/)
    void Darstellung();
    void Darstellungx(platform::Canvas& canvas);

    // --- Pointer (interaction/)
    void PB1MD(Qt::MouseButton Button, int X, int Y);
    void PB1MM(int X, int Y);
    void PB1MU(Qt::MouseButton Button, int X, int Y);

    // --- Toggles and options (interaction/)
    void ksclick();
    void miC();
    void S4C();
    void CB1Click();
    void r1Click();
    void TB1C();
    void TB2C();
    void TB3C();
    void TB4C();
    void TB6C();
    void TB7C();
    void TB8C();
    void S13C();
    void S15C();
    void S17C();
    void S22C();
    void S24C();
    void S26C();
    void Rx8BC();
    void E1Change();
    void B1C();
    void Button1Clickx(platform::Canvas& canvas);

    // --- Simulation (interaction/)
    void S2C();
    void Timer1Timer();
    void Rx1C();
    void Rx2C();

    // --- Coordinate table (table/)
    void FillTable(const geometry::RenderContext& context);
    void B3Click();
    void SG1DrawCell(QPainter& painter, int ACol, int ARow, const QRect& Rect);
    void CB7Click();
    void D3Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateFrame();
    void CreateTopBar();
    void CreateDrawingArea();
    void CreateColumn();
    void CreateSliderPanels();
    void CreateOptionPanels();
    void CreateListPanels();
    void BindEvents();
    void BindOptionEvents();
    // The shared steps of the slider and spin button handlers.
    void SliderChanged(const platform::TrackBar* slider, int32_t& kept, platform::Label* valueLabel);
    static void StepSlider(const platform::SpinButton* spin, platform::TrackBar* slider);
    // The paint box changed size: render again once control returns to the
    // event loop, as the old toolkit repainted an invalidated paint box.
    void RequestRepaint();

    bool repaintRequested_ = false;
    bool shownOnce_ = false;
    // The border is fixed: only maximising lays the window out anew.
    platform::DesignSizeKeeper sizeKeeper_{this, QSize(DesignWidth, DesignHeight)};
};

// The application's main window.
extern TFInter* FInter;
