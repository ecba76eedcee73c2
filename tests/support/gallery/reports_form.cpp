#include "gallery.h"
#include "vacancy_samples.h"

#include "register/reports_form.h"

GALLERY_FORM("otchet", [](shell::Context& ctx) {
    gallery::seedVacancies(ctx);
    return std::make_unique<reg::ReportsForm>(ctx);
});
