#pragma once

// How a test failure prints Qt's texts: as the text itself. Without it GoogleTest takes a
// QString for a container of QChar and prints each character as a "2-byte object" of hex
// bytes. Every test program includes this file first (shtatoria_test in tests/CMakeLists.txt),
// so that each file prints a QString the same way.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
