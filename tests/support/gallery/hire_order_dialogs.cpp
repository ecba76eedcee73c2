/*
 * Registers small dialogs used around hiring and printing, each built from fixed values and
 * without writing rows. Those that take a prompter get the one from the context.
 */
#include "gallery.h"

#include "card/hire_order_dialogs.h"
#include "orders/order_date_dialog.h"
#include "ui/image_name_prompt.h"
#include "ui/print_target_dialog.h"

GALLERY_FORM("vibprint", [](shell::Context&) { return std::make_unique<ui::PrintTargetDialog>(); });
GALLERY_FORM("nopet1", [](shell::Context& ctx) {
    // The current number and the proposed next one differ, ТД-42 and ТД-43, so the picture shows
    // which of them the dialog uses.
    orders::OrderQuestion q;
    q.title = QStringLiteral("Трудовой договор");
    q.person = QStringLiteral("Кузнецова Марина Олеговна");
    q.number = QStringLiteral("ТД-42");
    q.date = QDate(2019, 3, 7);
    q.nextNumber = QStringLiteral("ТД-43");
    q.automaticNumber = true;
    return std::make_unique<card::ContractDialog>(ctx.prompter, q);
});
GALLERY_FORM("redoggi", [](shell::Context& ctx) {
    // Fixed dates keep the picture the same from day to day.
    return std::make_unique<card::ContractTermDialog>(ctx.prompter, QDate(2026, 12, 31));
});
GALLERY_FORM("dappr", [](shell::Context& ctx) {
    return std::make_unique<orders::OrderDateDialog>(ctx.prompter, QDate(2025, 4, 28));
});
GALLERY_FORM("namff", [](shell::Context&) { return std::make_unique<ui::ImageNamePrompt>(); });
