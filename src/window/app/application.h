#pragma once

class QIcon;

// The names under which the window system and a desktop know the program.
// Under X11 the application name is the class part of the window's
// WM_CLASS, so the desktop entry's StartupWMClass repeats it; the desktop
// file name is the entry's file name without ".desktop" and the icon's name.
inline constexpr char ApplicationName[] = "Affine Bewegung: Punktspiegelung";
inline constexpr char DesktopFileName[] = "punktspiegelung";

// The program's icon, embedded at the hicolor sizes from 16 to 256 pixels,
// so the window shows it even where the icon is not installed.
QIcon ApplicationIcon();

// Starts the lesson: the application object with its title, the main window
// FInter, and the event loop until the window closes. Returns the exit code.
int RunApplication(int argc, char** argv);
