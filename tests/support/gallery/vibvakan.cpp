/*
 * Seeds the vacancies first, because the picker is handed the `vade` table.
 */
#include "gallery.h"
#include "vacancy_samples.h"

#include "register/vacancy_picker.h"

GALLERY_FORM("vibvakan", [](shell::Context& ctx) {
    gallery::seedVacancies(ctx);
    return std::make_unique<reg::VacancyPicker>(ctx, ctx.ws.table(u"vade"));
});
