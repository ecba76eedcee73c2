// Makes the embedded database FILE: the first start that the embedded-database test kills.
// Usage: embedded_creation_worker FILE
#include "data/update/embedded_database.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 2)
        return 2;
    data::ConnectionSettings s;
    s.kind = data::ServerKind::Embedded;
    s.embeddedFile = a[1];
    const data::Status made = data::createEmbeddedDatabase(s);
    if (!made) {
        std::fprintf(stderr, "%s\n", made.message().toUtf8().constData());
        return 1;
    }
    return 0;
}
