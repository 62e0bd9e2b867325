#pragma once

// Starts the lesson: the application object with its title, the main window
// FInter, and the event loop until the window closes. Returns the exit code.
int RunApplication(int argc, char** argv);
