#pragma once

#include "data/work/work_table.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace shell {
struct Context;
struct Globals;
}  // namespace shell

namespace reg {

// The register's four views of `vade`. Which one is shown follows from the globals
// `kluu1` (history first), `kluu2` and the vacancy option, which has no global.
enum class RegisterView { Current, Dismissed, History, Vacancies };

// One item of the list "Поиск по": the fields it searches and whether the text must start
// the field (prefix) or may stand anywhere in it (containment).
struct SearchField {
    QString caption;
    int sotsoh;
    bool prefix;
    QStringList fields;
};

// The fifteen items in the order of the list; item i has `sotsoh`
// shell::RegisterFilter::BySurname + i.
const std::vector<SearchField>& searchFields();

// Whether one field's value answers the search text as `item` searches: at its start or
// anywhere in it, without regard to case. An empty field never does; an empty text starts
// every filled field but stands in none.
bool searchMatches(const SearchField& item, QStringView value, const QString& text);

// The index order (tag of `vade`) that a sort number `sotsor` (shell::RegisterSort) selects;
// any other number gives the surname order.
QString sortTag(int sotsor);

// Filters of the views, each with the organisation match (the trimmed `nfil` equal to the
// trimmed `upravl` in full).
data::WorkTable::Filter currentFilter(const data::WorkTable& vade, const QString& upravl, int sotsoh,
                                      const QString& searchText);
data::WorkTable::Filter dismissedFilter(const data::WorkTable& vade, const QString& upravl);
data::WorkTable::Filter historyFilter(const data::WorkTable& vade, const QString& upravl, qint64 nomer);
data::WorkTable::Filter vacancyFilter(const data::WorkTable& vade, const QString& upravl);

// Applies to `vade` the view the globals name, at its first row: history of `nomer` when
// `kluu1` is 1, else the dismissed when `kluu2` is 1, else the current employees narrowed by
// `sotsoh` (with the search text `vvpos`) and ordered by `sotsor`. The register's activation,
// its list print and every document that restores the register afterwards call this one
// routine. `nomer` is the employee whose history the history view shows.
RegisterView applyView(shell::Context& ctx, qint64 nomer);

// The current employees without search or sex filter, surname order, first row: where the
// toggles, "Все записи" and the view option return to.
void showCurrentEmployees(shell::Context& ctx);

// "12 сотрудников", or in the history view "21 запись".
QString rowCountText(int rows, bool history);

}  // namespace reg
