// The program looks for the workbook reader beside its executable; the tests run the one
// the build made, which is not beside the test program.

#include <QByteArray>
#include <QtGlobal>

namespace {

const bool readerNamed = qputenv("SHTATORIA_XLS_READER", QByteArray(SHTATORIA_XLS_READER_BUILT));

}  // namespace
