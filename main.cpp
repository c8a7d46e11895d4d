// Quorvane: watch linear, binary and hash-table search work one probe at a time.

#include "application.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    const auto app = quorvane::StartApplication(argc, argv);
    quorvane::Form1 form;
    form.show();
    return QApplication::exec();
}
