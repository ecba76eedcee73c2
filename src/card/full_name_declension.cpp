#include "card/full_name_declension.h"

#include "card/card_session.h"
#include "register/full_name_cases.h"

namespace card {

bool redeclineFullName(CardSession& session)
{
    return reg::redeclineEmployee(session.ctx, session.record());
}

}  // namespace card
