#include "register/cross_search.h"

#include "staff/employee_record.h"
#include "staff/row_kind.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <map>

namespace reg {

std::vector<CrossSearchHit> searchAcrossOrganisations(const data::WorkTable& vade, const data::WorkTable& chbas,
                                                      const std::vector<int>& organisationRows,
                                                      const SearchField& item, const QString& text)
{
    std::vector<CrossSearchHit> hits;
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return hits;
    // The organisation of a row by its trimmed number, as the register matches `nfil`.
    std::map<QString, int> organisations;
    for (int row : organisationRows)
        organisations[QString::number(chbas.valueAt(row, u"nn").toLongLong())] = row;

    std::vector<int> fields;
    for (const QString& f : item.fields)
        if (const int i = vade.fieldIndex(f); i >= 0)
            fields.push_back(i);
    const int nfil = vade.fieldIndex(u"nfil");
    const staff::RowClassifier rows(vade, {});
    for (int recno = 1; recno <= vade.recordCount(); ++recno) {
        if (vade.isDeleted(recno))
            continue;
        const staff::RowKind kind = rows.kind(vade, recno);
        if (kind != staff::RowKind::Working && kind != staff::RowKind::Dismissed)
            continue;
        const auto organisation = organisations.find(vade.valueAt(recno, nfil).toString().trimmed());
        if (organisation == organisations.end())
            continue;
        const bool found = std::any_of(fields.begin(), fields.end(), [&](int f) {
            return searchMatches(item, vade.valueAt(recno, f).toString(), wanted);
        });
        if (found)
            hits.push_back({recno, organisation->second, kind == staff::RowKind::Dismissed});
    }

    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    auto name = [&vade](int recno) { return staff::fullName(vade, recno); };
    std::stable_sort(hits.begin(), hits.end(), [&](const CrossSearchHit& a, const CrossSearchHit& b) {
        const qint64 na = chbas.valueAt(a.organisationRow, u"nn").toLongLong();
        const qint64 nb = chbas.valueAt(b.organisationRow, u"nn").toLongLong();
        if (na != nb)
            return na < nb;
        return collator.compare(name(a.recno), name(b.recno)) < 0;
    });
    return hits;
}

}  // namespace reg
