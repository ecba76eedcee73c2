#include "sections/vacation_order.h"

#include "sections/section_form.h"
#include "shell/context.h"
#include "ui/prompter.h"

namespace sections {

void printVacationOrder(SectionForm& form)
{
    form.context().prompter.message(QStringLiteral("Документ в разработке"), 1.5);
}

}  // namespace sections
