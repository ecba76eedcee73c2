#include "sections/instruction_journal.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/core/stored_name.h"
#include "data/rows/counter.h"
#include "data/rows/file_store.h"
#include "data/rows/one_transaction.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/work_table.h"

namespace sections {

namespace {

struct JournalNames {
    const char* prefix;
    const char* journal;
    const char* keyCounter;
    const char* numberCounter;
    const char* title;  // naim
};

const JournalNames& namesOf(InstructionKind kind)
{
    static const JournalNames labour{"doktb", "instrtb", "instrtblnn", "instrtblnn1", "Инструкция по охране труда и ТБ"};
    static const JournalNames fire{"dokpg", "instrpg", "instrpglnn", "instrpglnn1", "Инструкция по пожарной безопасности"};
    return kind == InstructionKind::FireSafety ? fire : labour;
}

}  // namespace

QString instructionFilePrefix(InstructionKind kind) { return QString::fromLatin1(namesOf(kind).prefix); }

data::Result<bool> instructionRegisteredFor(data::Database& db, InstructionKind kind, const QString& position)
{
    const QString journal = QString::fromLatin1(namesOf(kind).journal);
    data::Connection c = db.connect();
    auto registered = data::select(c, QStringLiteral("журнал регистрации инструкций"),
                                   QStringLiteral("SELECT ") + data::Dialect::quote(QStringLiteral("dol"))
                                       + QStringLiteral(" FROM ") + data::Dialect::quote(journal));
    if (!registered.ok())
        return registered.status;
    const QString wanted = position.trimmed().toUpper();
    data::WorkTable& t = *registered.value;
    for (t.first(); !t.eof(); t.next())
        if (t.valueAt(t.recno(), 0).toString().trimmed().toUpper() == wanted)
            return true;
    return false;
}

data::Result<qint64> registerInstructionInJournal(data::Database& db, data::FileStore& store, InstructionKind kind,
                                                  const InstructionEntry& entry, const QByteArray& content)
{
    const JournalNames& n = namesOf(kind);
    const QString journal = QString::fromLatin1(n.journal);
    const data::TableDef& table = data::declaredTable(journal);
    const QString day = data::dateText(entry.date);
    return data::inOneTransaction(
        db, QStringLiteral("регистрация инструкции"), [&](data::Connection& c) -> data::Result<qint64> {
            const data::Result<qint64> key = data::reserveNumbers(c, QString::fromLatin1(n.keyCounter), 1);
            if (!key.ok())
                return key.status;
            const data::Result<qint64> number = data::reserveNumbers(c, QString::fromLatin1(n.numberCounter), 1);
            if (!number.ok())
                return number.status;
            const QString copy = data::instructionStoredName(QString::fromLatin1(n.prefix), key.value, entry.fileName);
            if (data::Status s = data::insertRow(c, table,
                                                 {{QStringLiteral("nn"), key.value},
                                                  {QStringLiteral("nom"), QString::number(number.value)},
                                                  {QStringLiteral("datut0"), day},
                                                  {QStringLiteral("datpost0"), day},
                                                  {QStringLiteral("naim"), QString::fromUtf8(n.title)},
                                                  {QStringLiteral("dol"), entry.position},
                                                  {QStringLiteral("otd"), entry.department},
                                                  {QStringLiteral("file"), copy},
                                                  {QStringLiteral("nfill"), QString::number(entry.organisation)},
                                                  {QStringLiteral("fill"), entry.organisationName}});
                !s.ok())
                return s;
            const data::StoredFile registered = data::registeredInstructionFile(journal, key.value, copy);
            store.removeCached(registered);
            if (data::Status s = store.writeBytes(c, registered, content); !s.ok())
                return s;
            return key.value;
        });
}

}  // namespace sections
