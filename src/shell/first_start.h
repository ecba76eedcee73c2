#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// Fills a program folder with what the program ships (README.txt). Files already there are
// kept as they are, except a README.txt that an older build wrote: it held the embedded
// database's settings, so removing dervo.dbc brought the embedded database back instead of
// the connection form; it is replaced by the one shipped now.
//
// The first start of a new folder (neither dervo.dbc nor README.txt there yet) also gets the
// settings file of the embedded database, connected to without asking, so that the program
// opens at once. Later on a missing dervo.dbc becomes a copy of README.txt, which holds no
// settings: the connection form opens.
// True for that first start, and for the start after a first start that did not make its
// database (killed midway, or on a full disk): that one is still a first start and makes
// the database without a question.
bool fillProgramFolder(const QString& folder);
// Called once the first start's database is made and up to date: from then on a missing
// database is told, not made.
void finishFirstStart(const QString& folder);

// The README.txt the program ships: plain text for whoever opens it, with no stored
// settings, so that a dervo.dbc copied from it opens the connection form.
QByteArray shippedReadme();

}  // namespace shell
