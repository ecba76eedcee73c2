/*
 * Holds the state the gallery's forms share: the registered entries, the chosen office suite and
 * the record of sample rows already written.
 */
#include "gallery.h"

#include "data/connection/connection.h"
#include "shell/globals.h"

#include <set>
#include <string>
#include <utility>

namespace gallery {

std::vector<Entry>& entries()
{
    // Static inside the function, so the list exists when the first registrar, itself a static
    // object in some other source, adds to it.
    static std::vector<Entry> all;
    return all;
}

int& samplesOffice()
{
    static int office = 1;
    return office;
}

void useSamplesOffice(shell::Context& ctx)
{
    ctx.g.oof = samplesOffice();
}

bool firstWriteOf(const char* what, const shell::Context& ctx)
{
    // The key is the pair of sample name and database file. emplace reports true just for a new
    // pair, so asking is also marking.
    static std::set<std::pair<std::string, QString>> written;
    return written.emplace(what, ctx.db.settings().embeddedFile).second;
}

}  // namespace gallery
