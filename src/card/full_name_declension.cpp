/*
 * Hands the card's current employee to the shared declension routine and passes its result on
 * unchanged.
 */
#include "card/full_name_declension.h"

#include "card/card_session.h"
#include "shell/context.h"
#include "staff/full_name_cases.h"

namespace card {

bool redeclineFullName(CardSession& session)
{
    return staff::redeclineEmployee(session.ctx.db, session.employee(), session.ctx.errors, session.record());
}

}  // namespace card
