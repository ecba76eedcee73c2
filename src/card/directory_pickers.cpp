#include "card/directory_pickers.h"

#include "card/card_session.h"
#include "shell/context.h"
#include "ui/prompter.h"

namespace card {

bool runDirectoryPicker(CardSession& session, QStringView, const QString&, const QString&)
{
    session.ctx.prompter.message(QStringLiteral("Справочник в разработке"), 2);
    return false;
}

}  // namespace card
