#pragma once

#include <functional>

class Form1;

// The program's start: makes sure the windows can be shown, starts the platform and
// the application object, builds and shows the main window, and runs the event loop
// until the program ends; returns its exit status. A display that cannot be reached
// ends it with one line of its own and status 1. beforeShow, when given, sees the
// main window once it is built, just before it is first shown.
int runProgram(int& argc, char** argv, const std::function<void(Form1&)>& beforeShow = {});

// What every start of the windows sets once the application object exists: the
// style, and the regional decimal separator that the number texts follow.
void setUpApplication();
