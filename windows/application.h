#pragma once

#include <QApplication>
#include <memory>

namespace quorvane {

// Makes the application object as the program starts: named, with the Gothic face and Qt's
// Japanese texts in place, its icon to follow the first frame, and a word on standard error if
// no font can show Japanese.
// Where Qt cannot start (no display, an unknown platform plugin) it prints what Qt said and
// one line on what to do, and exits with status 1 rather than letting Qt abort with a core
// dump.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace quorvane
