/*
 * Shows the order dialog twice from one sample order: once with automatic numbering and a next
 * number, once with the labour book offer switched on.
 */
#include "gallery.h"

#include "orders/order_dialog.h"

namespace {

orders::OrderQuestion transferOrder()
{
    // Filled by position, so these values must keep the order of the fields in OrderQuestion.
    return {QStringLiteral("Приказ о переводе работника на другую работу (Т-5)"),
            QStringLiteral("Васильев Дмитрий Сергеевич"), QStringLiteral("14-к"), QDate(2024, 3, 15), false,
            std::nullopt};
}

}  // namespace

GALLERY_FORM("nopet", [](shell::Context& ctx) {
    orders::OrderQuestion q = transferOrder();
    q.nextNumber = QStringLiteral("К-15/у");
    q.automaticNumber = true;
    return std::make_unique<orders::OrderDialog>(ctx, q);
});
GALLERY_FORM("nopet_labour_book", [](shell::Context& ctx) {
    // Each picture changes its own copy; here the next number stays unset.
    orders::OrderQuestion q = transferOrder();
    q.offerLabourBook = true;
    return std::make_unique<orders::OrderDialog>(ctx, q);
});
