#pragma once

// How a test failure prints Qt's texts and dates: a text as itself, a date as the program
// writes one (dd.MM.yyyy). Without it GoogleTest takes a QString for a container of QChar
// and prints each character as a "2-byte object" of hex bytes, and a QDate as an "8-byte
// object". Every test program includes this file first (shtatoria_test in
// tests/CMakeLists.txt), so that each file prints them the same way.

#include <QDate>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << (date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")).toStdString() : std::string("(no date)"));
}
