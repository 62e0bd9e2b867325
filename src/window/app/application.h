#pragma once

#include <QMargins>

#include <functional>

class LessonWindow;
class QIcon;
class QWidget;

// The names under which the window system and a desktop know the program.
// Under X11 the application name is the class part of the window's
// WM_CLASS, so the desktop entry's StartupWMClass repeats it; the desktop
// file name is the entry's file name without ".desktop" and the icon's name.
inline constexpr char ApplicationName[] = "Affine Bewegung: Punktspiegelung";
inline constexpr char DesktopFileName[] = "punktspiegelung";

// The program's icon, embedded at the hicolor sizes from 16 to 256 pixels,
// so the window shows it even where the icon is not installed.
QIcon ApplicationIcon();

// Asks the window manager for the window's border and how wide its frame
// will be (device pixels; none where it does not say in time), before the
// window shows, so that it can be placed without jumping once it is on the
// screen. What Qt leaves unpainted shows the window's own white.
QMargins PrepareFrame(QWidget& window);

// Shows the window with its whole frame, title bar and borders included, in
// the middle of its screen's work area: placed with the frame's widths
// given, to the device pixel as far as the window's pixels reach, and put
// right once the window manager has said how wide the frame really is.
void ShowCentred(QWidget& window, const QMargins& frame);

// Called with each main window made, before it shows (a benchmark watches
// for its first frame there).
using WindowMade = std::function<void(LessonWindow&)>;

// Starts the lesson: the application object with its title, the main window
// FInter, and the event loop until the window closes. Returns the exit code.
int RunApplication(int argc, char** argv, const WindowMade& made = {});
