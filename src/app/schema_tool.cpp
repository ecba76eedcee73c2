// Writes the schema scripts for a database administrator (schema/*.sql) from the one
// declaration the program itself uses.  Usage: shtatoria-schema FOLDER
#include "data/connection/dialect.h"
#include "data/update/schema_update.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: shtatoria-schema FOLDER\n");
        return 2;
    }
    const QDir folder(args[1]);
    for (auto [kind, file] : {std::pair{data::ServerKind::PostgreSql, "postgresql.sql"},
                              std::pair{data::ServerKind::MsSql, "mssql.sql"},
                              std::pair{data::ServerKind::Embedded, "sqlite.sql"}}) {
        QSaveFile out(folder.filePath(QString::fromLatin1(file)));
        if (!out.open(QIODevice::WriteOnly) || out.write(data::schemaScript(*data::makeDialect(kind)).toUtf8()) < 0
            || !out.commit()) {
            std::fprintf(stderr, "cannot write %s\n", file);
            return 1;
        }
    }
    return 0;
}
