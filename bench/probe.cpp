#include "probe.h"

#include <QTest>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "form1.h"

namespace quorvane::bench {

void Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
    std::_Exit(EXIT_FAILURE);
}

void ShowMainWindow(Form1& form) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        Fail("the main window never showed");
    }
}

}  // namespace quorvane::bench
