#pragma once

#include <QDialog>

namespace shell {

struct Context;

// Stands in for the employee card until the card is built: a window captioned as the card
// is, naming the employee of row `recno` of `vade` and saying that the card is in
// development.
class CardPlaceholder final : public QDialog {
    Q_OBJECT
public:
    CardPlaceholder(Context& ctx, int recno, QWidget* parent = nullptr);
};

// Opens the placeholder, modal. Like the card it takes the employee number of the row into
// `bal1` and `numerp8` and leaves `vade` on the row.
void openCardPlaceholder(Context& ctx, int recno);

// Opens the card of row `recno` of `vade` (`nomrec` is set to it): the application's card
// when one is built in, the placeholder otherwise.
void showCard(Context& ctx, int recno, bool editCard);

}  // namespace shell
