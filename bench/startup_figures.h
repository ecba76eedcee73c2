#pragma once

namespace bench {
class BenchDatabase;
}

// The program's start on the embedded database of `bench`, prepared by the caller (cold), to its first window and
// to its register, with the quick check of the database and without it, each line ending
// with its ratio to the start without the check. Needs a QApplication.
bool startupFigures(bench::BenchDatabase& bench, int employees);
