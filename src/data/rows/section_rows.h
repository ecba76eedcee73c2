#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"
#include "data/rows/statements.h"

#include <functional>

namespace data {

class Database;
class WorkTable;
struct TableDef;

// A new row of a personal-file section table (`trud`, `vsiska`, `medk` …) of one employee.
// The table's declaration names its key column and the counter that numbers it.
struct SectionRow {
    const TableDef* table = nullptr;
    qint64 employee = 0;      // nn: the employee number, vade.nfam
    qint64 organisation = 0;  // nfil, stored where the table has that column
    FieldValues values;       // the other columns; those not given take their defaults
};

// What the new row was numbered with.
struct SectionRowNumbers {
    qint64 key = 0;   // from the table's counter
    int ordinal = 0;  // nn1: the employee's largest + 1, 1 for the employee's first row
};

// Writes that belong to the new row, run in its transaction after its INSERT.
using SectionFollowUp = std::function<Status(Connection&, const SectionRowNumbers&)>;

// Adds a section row: the key is drawn from the table's counter (a draw of its own, so a
// key drawn for a row that then fails stays unused), then nn1, the INSERT and the follow-up
// run in one transaction. Only after the commit is the row appended to `rows` (when given),
// with every value the server row got, as its current row. On a failure neither the server
// nor `rows` has the row.
Result<SectionRowNumbers> addSectionRow(Database& db, const SectionRow& row, WorkTable* rows,
                                        const SectionFollowUp& followUp = {});

// Writes that go with a row's deletion (its stored file), run in its transaction first.
using SectionRowRemoval = std::function<Status(Connection&)>;

// Deletes the row of `table` whose key is `key`; with `first`, its writes and the DELETE in
// one transaction, so a failure of either leaves the row and what goes with it as they were.
// A row another workstation deleted is a failure (Status::rowGone()).
Status deleteSectionRow(Database& db, const TableDef& table, const QVariant& key, const SectionRowRemoval& first = {});

// The same steps one by one, for a routine that adds the row within a larger change of its
// own (the labour-book entry of an order): the key, drawn on `connection` outside any
// transaction;
Result<qint64> drawSectionKey(Connection& connection, const TableDef& table);
// nn1 and the INSERT inside the caller's open transaction, giving nn1;
Result<int> insertSectionRow(Connection& connection, const SectionRow& row, qint64 key);
// and after the caller's commit the working row, whose record number it gives.
int appendSectionRow(WorkTable& rows, const SectionRow& row, const SectionRowNumbers& numbers);

}  // namespace data
