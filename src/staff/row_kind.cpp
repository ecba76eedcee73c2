#include "staff/row_kind.h"

#include <QDate>

namespace staff {

namespace {

// The text read in place: a filter reads several fields of every row on each keystroke.
bool sameTrimmed(const data::WorkTable& t, int recno, int field, const QString& trimmed)
{
    QString spare;
    return t.textAt(recno, field, spare).trimmed() == trimmed;
}

}  // namespace

RowClassifier::RowClassifier(const data::WorkTable& vade, const QString& organisation)
    : nfil_(vade.fieldIndex(u"nfil")), his_(vade.fieldIndex(u"his")), duvol_(vade.fieldIndex(u"duvol")),
      nfam_(vade.fieldIndex(u"nfam")), organisation_(organisation.trimmed())
{
}

bool RowClassifier::history(const data::WorkTable& t, int recno) const
{
    return t.valueAt(recno, his_).toBool();
}

bool RowClassifier::dismissed(const data::WorkTable& t, int recno) const
{
    return t.valueAt(recno, duvol_).toDate().isValid();
}

bool RowClassifier::ours(const data::WorkTable& t, int recno) const
{
    return sameTrimmed(t, recno, nfil_, organisation_);
}

qint64 RowClassifier::employee(const data::WorkTable& t, int recno) const
{
    return t.valueAt(recno, nfam_).toLongLong();
}

RowKind RowClassifier::kind(const data::WorkTable& t, int recno) const
{
    if (history(t, recno))
        return employee(t, recno) == 0 ? RowKind::Vacancy : RowKind::HistorySnapshot;
    return dismissed(t, recno) ? RowKind::Dismissed : RowKind::Working;
}

RowKind rowKind(const data::WorkTable& vade, int recno)
{
    return RowClassifier(vade, {}).kind(vade, recno);
}

bool isOfOrganisation(const data::WorkTable& vade, int recno, const QString& organisation)
{
    return RowClassifier(vade, organisation).ours(vade, recno);
}

}  // namespace staff
