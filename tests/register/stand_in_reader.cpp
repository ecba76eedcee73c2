// stand_in_reader FILE: behaves as the workbook reader may on a damaged workbook, as the
// first word of FILE says: "crash" (killed by a signal), "hang", "hang-silent" (closes its
// output, then hangs), "flood" (output without end), "fail" (a well-formed answer, then
// exit code 3), "garbage", "truncated" (a well-formed answer cut short), "sheet" (a
// well-formed answer: the title row and one employee).

#include "register/workbook_columns.h"
#include "register/workbook_reader_answer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

QByteArray sheet()
{
    reg::ReaderAnswer answer;
    QStringList titles, employee(reg::kWorkbookColumnCount);
    for (int c = 0; c < reg::kWorkbookColumnCount; ++c)
        titles << reg::columnLetter(c);
    employee[1] = QStringLiteral("Иванова");
    answer.rows << titles << employee;
    return reg::encodeReaderAnswer(answer);
}

void write(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

[[noreturn]] void hang()
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::string mode;
    std::ifstream(argv[1]) >> mode;
    if (mode == "crash") {
        write(sheet().left(20));
        // The default action, past a sanitizer's own handler: killed by the signal, as a
        // reader crashing inside the library would be in a normal build.
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    }
    if (mode == "hang")
        hang();
    if (mode == "hang-silent") {
        ::close(STDOUT_FILENO);
        hang();
    }
    if (mode == "flood") {
        const QByteArray block(1 << 16, 'x');
        for (;;)
            write(block);
    }
    if (mode == "fail") {
        write(sheet());
        return 3;
    }
    if (mode == "garbage")
        write("SHTXLS01\x07 not an answer");
    else if (mode == "truncated")
        write(sheet().chopped(1));
    else if (mode == "sheet")
        write(sheet());
    else
        return 2;
    return 0;
}
