/*
 * Holds the fixed list of tables behind a card and hands it whole to refreshTables, so a name
 * added to the list is loaded with the rest.
 */
#include "data/rows/card_block.h"

#include "data/rows/table_stamps.h"

namespace data {

const QStringList& cardBlockTables()
{
    // Built once, on the first call; the reference returned stays good for later callers.
    // `spsovme` and `spsovmest` are two separate tables, not one name entered twice.
    static const QStringList tables = {
        QStringLiteral("sobit"),   QStringLiteral("semja"),   QStringLiteral("fpas"),      QStringLiteral("fzpas"),
        QStringLiteral("step"),    QStringLiteral("fvoen"),   QStringLiteral("klass"),     QStringLiteral("trud"),
        QStringLiteral("ftru"),    QStringLiteral("dolsh"),   QStringLiteral("oklad"),     QStringLiteral("perev"),
        QStringLiteral("attest"),  QStringLiteral("povkv"),   QStringLiteral("perepod"),   QStringLiteral("matot"),
        QStringLiteral("poosh"),   QStringLiteral("vsiska"),  QStringLiteral("otpusk1"),   QStringLiteral("spsovme"),
        QStringLiteral("koma"),    QStringLiteral("progul"),  QStringLiteral("bol"),       QStringLiteral("medob"),
        QStringLiteral("profes"),  QStringLiteral("jazik"),   QStringLiteral("medk"),      QStringLiteral("intb"),
        QStringLiteral("lgo"),     QStringLiteral("dopsv"),   QStringLiteral("spsovmest"), QStringLiteral("kff"),
        QStringLiteral("sotrdop"),
    };
    return tables;
}

Status loadCardBlock(Connection& connection, Workspace& workspace)
{
    // The status is passed on unchanged, so the caller sees which failure stopped the loading.
    return refreshTables(connection, workspace, cardBlockTables());
}

}  // namespace data
