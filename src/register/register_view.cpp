/*
 * Builds the row filters of `vade` and puts them on the table together with an index order and the
 * first row. Each filter is a function of a table and a record number that carries its own
 * classifier and search values, so it stays usable after its builder returns. The filter for
 * current employees tests copied columns while they still match the table and reads the rows
 * otherwise; both routes have to give the same answer. applyView chooses the filter from the
 * globals, while showCurrentEmployees takes nothing from them but the organisation.
 */
#include "register/register_view.h"

#include "data/work/index_orders.h"
#include "data/work/workspace.h"
#include "documents/count_words.h"
#include "register/filter_columns.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/row_kind.h"

#include <cstdint>
#include <memory>

namespace reg {

namespace {

using shell::RegisterFilter;
using shell::RegisterSort;

std::vector<int> indexes(const data::WorkTable& vade, const QStringList& fields)
{
    std::vector<int> out;
    for (const QString& f : fields)
        out.push_back(vade.fieldIndex(f));
    return out;
}

// An empty field never matches; an empty text starts every filled field but stands in none.
// `v` is trimmed already; case is ignored, or `v` and `text` are case-folded already and
// compared as they are (the same answer, without folding them at every comparison).
bool matchesTrimmed(QStringView v, const QString& text, bool prefix, Qt::CaseSensitivity cs)
{
    if (v.isEmpty())
        return false;
    // As a prefix "ван" misses "Иванов", by containment it is found. Qt finds an empty text in
    // every string, which is why the containment branch rules it out first.
    if (prefix)
        return v.startsWith(text, cs);
    return !text.isEmpty() && v.contains(text, cs);
}

bool matches(QStringView value, const QString& text, bool prefix)
{
    return matchesTrimmed(value.trimmed(), text, prefix, Qt::CaseInsensitive);
}

}  // namespace

// Built on the first call and kept until the program ends, so a reference to an item stays valid.
// currentFilter picks items by position, so an item added or moved must stay in step with the
// filter numbers.
const std::vector<SearchField>& searchFields()
{
    static const std::vector<SearchField> items = {
        {QStringLiteral("фамилии"), RegisterFilter::BySurname, true, {QStringLiteral("family")}},
        {QStringLiteral("имени"), RegisterFilter::ByName, true, {QStringLiteral("name")}},
        {QStringLiteral("отчеству"), RegisterFilter::ByPatronymic, true, {QStringLiteral("name1")}},
        {QStringLiteral("табельному номеру"), RegisterFilter::ByPersonnelNumber, true, {QStringLiteral("tn")}},
        {QStringLiteral("структурному подразделению"), RegisterFilter::ByDepartment, true, {QStringLiteral("spod")}},
        {QStringLiteral("должности"), RegisterFilter::ByPosition, true, {QStringLiteral("doltru")}},
        {QStringLiteral("телефону"),
         RegisterFilter::ByPhone,
         true,
         {QStringLiteral("tel"), QStringLiteral("tel1"), QStringLiteral("mob"), QStringLiteral("dtel")}},
        {QStringLiteral("ИНН"), RegisterFilter::ByTaxNumber, true, {QStringLiteral("inn")}},
        {QStringLiteral("улице"), RegisterFilter::ByStreet, false, {QStringLiteral("mregul"), QStringLiteral("mproul")}},
        {QStringLiteral("e-mail"), RegisterFilter::ByEmail, false, {QStringLiteral("email")}},
        {QStringLiteral("характеру работы"), RegisterFilter::ByWorkNature, false, {QStringLiteral("hara")}},
        {QStringLiteral("типу места работы"), RegisterFilter::ByWorkplaceType, false, {QStringLiteral("tmrtru")}},
        {QStringLiteral("условиям труда"), RegisterFilter::ByWorkingConditions, false, {QStringLiteral("usltrud")}},
        {QStringLiteral("месту служ.помещ."), RegisterFilter::ByWorkplace, false, {QStringLiteral("merab")}},
        {QStringLiteral("обязанностям"), RegisterFilter::ByDuties, false, {QStringLiteral("objaz")}},
    };
    return items;
}

// Shares its comparison with the row-reading route of currentFilter, so a caller testing one value
// agrees with the filter.
bool searchMatches(const SearchField& item, QStringView value, const QString& text)
{
    return matches(value, text, item.prefix);
}

QString sortTag(int sotsor)
{
    namespace order = data::vade_order;
    switch (sotsor) {
    case RegisterSort::ByName: return order::kName;
    case RegisterSort::ByPatronymic: return order::kPatronymic;
    case RegisterSort::ByPersonnelNumber: return order::kPersonnelNumber;
    case RegisterSort::ByDepartment: return order::kDepartment;
    case RegisterSort::ByPosition: return order::kPosition;
    case RegisterSort::ByHireDate: return order::kHireDate;
    case RegisterSort::ByDismissalDate: return order::kDismissalDate;
    default: return order::kSurname;
    }
}

data::WorkTable::Filter currentFilter(const data::WorkTable& vade, const QString& upravl, int sotsoh,
                                      const QString& searchText)
{
    const staff::RowClassifier k(vade, upravl);
    // The copied columns serve while the table stays as it was; a filter kept over a change
    // of the table reads the rows themselves.
    const std::shared_ptr<FilterColumns> columns = FilterColumns::of(vade, upravl);
    // A current employee has Ours alone among these three bits. Ours with Dismissed, or Ours with
    // History, keeps a second bit after masking and so differs from Ours.
    constexpr std::uint8_t kindMask = FilterColumns::Ours | FilterColumns::History | FilterColumns::Dismissed;
    if (sotsoh == RegisterFilter::Men || sotsoh == RegisterFilter::Women) {
        const int pol = vade.fieldIndex(u"pol");
        // The whole trimmed field, not its start: "мужской" or "женский" typed by hand is neither.
        const QString sex = sotsoh == RegisterFilter::Men ? QStringLiteral("муж") : QStringLiteral("жен");
        // A plain pointer into `columns`. The filter captures the shared pointer beside it, which
        // keeps the texts alive as long as the filter.
        const FilterColumns::Texts* sexes = &columns->texts(pol);
        return [k, pol, sex, columns, sexes](const data::WorkTable& t, int r) {
            if (columns->current(t))
                return (columns->flags(r) & kindMask) == FilterColumns::Ours
                       && sexes->at(r).compare(sex, Qt::CaseInsensitive) == 0;
            QString spare;
            return k.working(t, r)
                   && t.textAt(r, pol, spare).trimmed().compare(sex, Qt::CaseInsensitive) == 0;
        };
    }
    if (sotsoh >= RegisterFilter::BySurname && sotsoh <= RegisterFilter::ByDuties) {
        // The numbers run without gaps: ByPatronymic is BySurname + 2, which gives index 2 and the
        // field `name1`. The range check keeps the index inside the list.
        const SearchField& item = searchFields()[static_cast<size_t>(sotsoh - RegisterFilter::BySurname)];
        const std::vector<int> fields = indexes(vade, item.fields);
        std::vector<const FilterColumns::Texts*> texts;
        // Pointers collected here must stay valid while further columns are requested, because the
        // filter uses them later. A field the table lacks has a negative index and is skipped.
        for (int f : fields)
            if (f >= 0)
                texts.push_back(&columns->texts(f));
        const bool prefix = item.prefix;
        const QString text = searchText.trimmed();
        // Folded once here because the copied texts are compared case-sensitively; the row route
        // compares the unfolded `text` without regard to case.
        const QString folded = text.toCaseFolded();
        // Dismissed employees are found too; history rows and vacancies never.
        return [k, fields, prefix, text, folded, columns, texts](const data::WorkTable& t, int r) {
            if (columns->current(t)) {
                // Dismissed is absent from this mask, so a row flagged Ours and Dismissed passes
                // here, though the filter without a search rejects it.
                if ((columns->flags(r) & (FilterColumns::Ours | FilterColumns::History)) != FilterColumns::Ours)
                    return false;
                // One matching field is enough: a phone search finds the row when `mob` starts
                // with the text even if `tel` is empty.
                for (const FilterColumns::Texts* column : texts)
                    if (matchesTrimmed(column->at(r), folded, prefix, Qt::CaseSensitive))
                        return true;
                return false;
            }
            if (k.history(t, r) || !k.ours(t, r))
                return false;
            QString spare;
            for (int f : fields)
                if (f >= 0 && matches(t.textAt(r, f, spare), text, prefix))
                    return true;
            return false;
        };
    }
    // Reached for All and for any number that is neither a sex nor a search item; the search text
    // plays no part then.
    return [k, columns](const data::WorkTable& t, int r) {
        if (columns->current(t))
            return (columns->flags(r) & kindMask) == FilterColumns::Ours;
        return k.working(t, r);
    };
}

data::WorkTable::Filter dismissedFilter(const data::WorkTable& vade, const QString& upravl)
{
    const staff::RowClassifier k(vade, upravl);
    return [k](const data::WorkTable& t, int r) { return k.kind(t, r) == staff::RowKind::Dismissed && k.ours(t, r); };
}

// `nomer` is fixed when the filter is built, so another employee's history needs a new filter.
data::WorkTable::Filter historyFilter(const data::WorkTable& vade, const QString& upravl, qint64 nomer)
{
    const staff::RowClassifier k(vade, upravl);
    // Without an employee the history is empty: number 0 would list the vacancies.
    return [k, nomer](const data::WorkTable& t, int r) {
        return nomer > 0 && k.kind(t, r) == staff::RowKind::HistorySnapshot && k.employee(t, r) == nomer
               && k.ours(t, r);
    };
}

data::WorkTable::Filter vacancyFilter(const data::WorkTable& vade, const QString& upravl)
{
    const staff::RowClassifier k(vade, upravl);
    return [k](const data::WorkTable& t, int r) { return k.kind(t, r) == staff::RowKind::Vacancy && k.ours(t, r); };
}

RegisterView applyView(shell::Context& ctx, qint64 nomer)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const shell::Globals& g = ctx.g;
    RegisterView view = RegisterView::Current;
    // History is tested first and wins when both toggles are on. The history and dismissed views
    // have fixed orders; `sotsor` counts for the current employees alone.
    if (g.historyShown()) {
        vade.setFilter(historyFilter(vade, g.upravl, nomer));
        vade.setOrder(data::vade_order::kPersonnelNumber);
        view = RegisterView::History;
    } else if (g.dismissedShown()) {
        vade.setFilter(dismissedFilter(vade, g.upravl));
        vade.setOrder(data::vade_order::kSurname);
        view = RegisterView::Dismissed;
    } else {
        vade.setFilter(currentFilter(vade, g.upravl, g.sotsoh, g.vvpos));
        vade.setOrder(sortTag(g.sotsor));
    }
    // Comes last, because which row is first depends on the filter and the order just set.
    vade.first();
    return view;
}

void showCurrentEmployees(shell::Context& ctx)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    vade.setFilter(currentFilter(vade, ctx.g.upravl, RegisterFilter::All, {}));
    vade.setOrder(data::vade_order::kSurname);
    vade.first();
}

QString rowCountText(int rows, bool history)
{
    if (history)
        return documents::countText(rows, u"запись", u"записи", u"записей");
    // The three forms follow Russian number agreement: 21 takes the first, 22 the second, and 12
    // the third.
    return documents::countText(rows, u"сотрудник", u"сотрудника", u"сотрудников");
}

}  // namespace reg
