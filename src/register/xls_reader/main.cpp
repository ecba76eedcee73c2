// shtatoria-xls-reader WORKBOOK: reads the first worksheet of an .xls workbook and writes
// it to the standard output as one reader answer (register/workbook_reader_answer.h). The
// program runs it for every workbook it imports, so that a damaged file that takes the
// parsing library down ends this process, not the program.

#include "register/xls_reader/freexl_sheet.h"

#include <cstdio>

#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: shtatoria-xls-reader WORKBOOK\n", stderr);
        return 2;
    }
    // A crash here is what the process is for; it must not leave a core file holding the
    // workbook's personal data behind.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const QByteArray answer = reg::readWithFreeXL(argv[1]);
    if (std::fwrite(answer.constData(), 1, static_cast<size_t>(answer.size()), stdout) != static_cast<size_t>(answer.size())
        || std::fflush(stdout) != 0)
        return 1;
    return 0;
}
