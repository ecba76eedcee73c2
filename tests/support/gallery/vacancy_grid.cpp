/*
 * Puts the vacancy grid on a plain page under a label with its count, over the seeded sample
 * vacancies.
 */
#include "gallery.h"
#include "vacancy_samples.h"

#include "register/vacancy_grid.h"

#include <QLabel>
#include <QVBoxLayout>

GALLERY_FORM("vacancy_grid", [](shell::Context& ctx) {
    gallery::seedVacancies(ctx);
    auto page = std::make_unique<QWidget>();
    page->resize(1250, 330);
    auto* layout = new QVBoxLayout(page.get());
    auto* count = new QLabel(page.get());
    auto* grid = new reg::VacancyGrid(ctx, page.get());
    grid->bind();
    // The label is created first but filled here, since its text comes from the bound grid.
    count->setText(grid->countText());
    layout->addWidget(count);
    layout->addWidget(grid, 1);
    return std::unique_ptr<QWidget>(std::move(page));
});
