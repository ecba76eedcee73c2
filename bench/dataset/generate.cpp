/*
 * Generates a synthetic personnel data set in one transaction: directories first, then each
 * employee in turn, through write functions that share one writer and one random generator seeded
 * by the caller. A failed write arrives as a WriteFailed exception and becomes the returned
 * status, so the commit is not reached. The order of the calls matters, because every draw moves
 * the generator and changes what follows for the same seed.
 */
#include "dataset.h"

#include "dataset_writer.h"
#include "employee.h"
#include "rows.h"

#include "data/rows/statements.h"

namespace bench {

int Dataset::totalRows() const
{
    int n = 0;
    for (const auto& [table, count] : rows)
        n += count;
    return n;
}

QDate datasetDate() { return QDate(2026, 12, 26); }

data::Result<Dataset> generateOrganisation(data::Database& db, int employees, unsigned seed)
{
    data::Result<Dataset> out;
    const QString purpose = QStringLiteral("создание набора данных");
    data::Connection connection = db.connect();
    data::Transaction tx(connection);
    if (data::Status s = tx.begin(purpose); !s) {
        out.status = s;
        return out;
    }
    try {
        Random random(seed);
        const Staff staff = makeStaff(employees);
        DatasetWriter writer(connection);
        Context ctx{writer, random, staff, datasetDate(), employees};
        writeDirectories(ctx);
        std::vector<char> headed(staff.departments.size(), 0);
        for (int i = 0; i < employees; ++i) {
            Employee e = makeEmployee(random, staff, headed, ctx.asOf);
            e.index = i;
            // Set before the write calls below, because the rows they put refer to the employee by
            // this number.
            e.nfam = writer.next("lastn12");
            writePerson(ctx, e);
            writeCareer(ctx, e);
            writeFamily(ctx, e);
            writeDocuments(ctx, e);
            writeQualification(ctx, e);
            writeConduct(ctx, e);
            writeAbsences(ctx, e);
            writeHealth(ctx, e);
        }
        writer.settleCounters();
        out.value.employees = employees;
        out.value.rows = writer.rowsPerTable();
    } catch (const WriteFailed& failed) {
        out.status = failed.status;
        return out;
    }
    out.status = tx.commit(purpose);
    return out;
}

}  // namespace bench
