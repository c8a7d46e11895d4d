#pragma once

#include <QApplication>
#include <memory>

namespace quorvane {

// Makes the application object as the program starts: named, with its icon and the Gothic
// face in place. Where no display can be opened it says so in one line on standard error and
// exits with status 1, rather than letting Qt abort with a core dump.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace quorvane
