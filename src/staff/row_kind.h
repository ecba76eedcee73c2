#pragma once

#include "data/work/work_table.h"

#include <QString>

namespace staff {

// What a row of `vade` stands for. An employee row (`his` 0) is dismissed once it has a
// dismissal date `duvol`; a history row (`his` 1) is a snapshot of an employee's earlier
// state under his `nfam`, or a vacancy when it has no employee (`nfam` 0).
enum class RowKind { Working, Dismissed, HistorySnapshot, Vacancy };

// The kind and the organisation of the rows of one `vade` table, with the field positions
// looked up once: the register's filters ask it about every row on each keystroke. A row
// belongs to an organisation when its trimmed `nfil` equals the trimmed organisation name
// in full (an empty name matches rows without one).
class RowClassifier {
public:
    RowClassifier(const data::WorkTable& vade, const QString& organisation);

    RowKind kind(const data::WorkTable& t, int recno) const;
    bool history(const data::WorkTable& t, int recno) const;
    bool dismissed(const data::WorkTable& t, int recno) const;
    bool ours(const data::WorkTable& t, int recno) const;
    qint64 employee(const data::WorkTable& t, int recno) const;
    // A working employee of the organisation: the register's current view, the lists of
    // all employees and the reminders walk these.
    bool working(const data::WorkTable& t, int recno) const
    {
        return kind(t, recno) == RowKind::Working && ours(t, recno);
    }

private:
    int nfil_;
    int his_;
    int duvol_;
    int nfam_;
    QString organisation_;
};

RowKind rowKind(const data::WorkTable& vade, int recno);
bool isOfOrganisation(const data::WorkTable& vade, int recno, const QString& organisation);


}  // namespace staff
