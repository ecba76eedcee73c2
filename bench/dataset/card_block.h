#pragma once

#include <QStringList>

namespace bench {

// The 33 tables the register loads on one connection before a card opens, in its order:
// the personal-file sections, the labour book, the photo-source setting `kff` and the
// additional record `sotrdop`. Each working table has the name of its server table.
const QStringList& cardBlockTables();

}  // namespace bench
