#pragma once

// What a declared server table is in the program: the working table that holds its rows
// and the statement that reads them.

#include "data/tables/schema.h"
#include "data/work/work_table.h"

#include <QString>

#include <memory>

namespace data {

// An empty working table for a declared server table: its fields (date texts as dates
// without the final 0, 0/1 as logicals) and its index orders.
std::unique_ptr<WorkTable> makeWorkTable(const TableDef& table);

// Every declared column of the table, quoted, in their order, separated by commas.
QString columnList(const TableDef& table);

// "SELECT" of every declared column of the table, in their order, without a condition.
QString selectStatement(const TableDef& table);

}  // namespace data
