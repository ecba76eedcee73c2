#include "documents/service_subject.h"

#include "data/work/work_table.h"

#include <array>

namespace documents {

QHash<qint64, std::vector<ServicePeriod>> periodsByEmployee(const data::WorkTable& intsta)
{
    const int nn = intsta.fieldIndex(u"nn");
    const int dat1 = intsta.fieldIndex(u"dat1");
    const int dat2 = intsta.fieldIndex(u"dat2");
    const int koef = intsta.fieldIndex(u"koef");
    const std::array<int, 5> flags = {intsta.fieldIndex(u"kl"), intsta.fieldIndex(u"kl1"), intsta.fieldIndex(u"kl2"),
                                      intsta.fieldIndex(u"kl3"), intsta.fieldIndex(u"kl4")};
    QHash<qint64, std::vector<ServicePeriod>> out;
    for (int recno = 1; recno <= intsta.recordCount(); ++recno) {
        if (intsta.isDeleted(recno))
            continue;
        ServicePeriod p;
        p.first = intsta.valueAt(recno, dat1).toDate();
        p.last = intsta.valueAt(recno, dat2).toDate();
        p.koef = intsta.valueAt(recno, koef).toDouble();
        p.kl = intsta.valueAt(recno, flags[0]).toBool();
        p.kl1 = intsta.valueAt(recno, flags[1]).toBool();
        p.kl2 = intsta.valueAt(recno, flags[2]).toBool();
        p.kl3 = intsta.valueAt(recno, flags[3]).toBool();
        p.kl4 = intsta.valueAt(recno, flags[4]).toBool();
        out[intsta.valueAt(recno, nn).toLongLong()].push_back(p);
    }
    return out;
}

ServiceSubject serviceSubject(const data::WorkTable& vade, int recno, std::vector<ServicePeriod> periods)
{
    ServiceSubject s;
    s.dattru = vade.valueAt(recno, u"dattru").toDate();
    s.dattesz = vade.valueAt(recno, u"dattesz").toDate();
    s.koef0 = vade.valueAt(recno, u"koef0").toDouble();
    s.stg1 = vade.valueAt(recno, u"stg1").toDate();
    s.pps = vade.valueAt(recno, u"pps").toBool();
    s.mns = vade.valueAt(recno, u"mns").toBool();
    s.periods = std::move(periods);
    return s;
}

ServiceSubject serviceSubject(const data::WorkTable& vade, int recno, const data::WorkTable& intsta)
{
    const qint64 nfam = vade.valueAt(recno, u"nfam").toLongLong();
    std::vector<ServicePeriod> own = periodsByEmployee(intsta).value(nfam);
    return serviceSubject(vade, recno, std::move(own));
}

}  // namespace documents
