/*
 * Builds the dialog of further allowances over the card's employee row and keeps the amounts and
 * the total in step with what is typed. The boxes hang on one field binder, whose change callback
 * passes the field's name to recompute(). That method takes its numbers from the employee table,
 * not from the boxes, and writes its result back through the binder, so a computed amount takes
 * the same path as a typed one.
 */
#include "card/extra_allowances_form.h"

#include "card/card_session.h"
#include "data/work/work_table.h"
#include "documents/pay_formula.h"
#include "ui/field_binder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace card {

namespace {

// The allowances of the dialog are pairs 1 to 5 of the pay formula; pair 0 is the main one.
constexpr size_t firstFurther = 1;

QString fieldName(const char16_t* name)
{
    return QString::fromUtf16(name);
}

}  // namespace

ExtraAllowancesForm::ExtraAllowancesForm(CardSession& session)
    : CardDialogFrame(session, session.editing() ? QStringLiteral("dopnad") : QStringLiteral("dopnadp"),
                      QStringLiteral("Дополнительные надбавки"), session.editing())
{
    ui::FieldBinder& fields = employeeFields();
    const auto& pairs = documents::allowanceFields();

    auto* pay = new QGroupBox(QStringLiteral("Оплата труда"), this);
    auto* payGrid = new QGridLayout(pay);
    payGrid->setColumnStretch(2, 1);
    // Bound like the boxes below but disabled, so they show the record's values and take no
    // typing.
    const auto shown = [&](int row, const QString& caption, const QString& name, const QString& field, int places) {
        QLineEdit* box = numberBox(payGrid, row, caption, name, fields, field, places);
        box->setEnabled(false);
        box->setMaximumWidth(160);
    };
    shown(0, QStringLiteral("Оклад"), QStringLiteral("okl"), QStringLiteral("okl"), 2);
    shown(1, QStringLiteral("Ставка"), QStringLiteral("dokl"), QStringLiteral("dokl"), 3);
    shown(2, QStringLiteral("Основная надбавка, рублей"), QStringLiteral("nadrub"), QStringLiteral("nadrub"), 2);
    body()->addWidget(pay);

    auto* further = new QGroupBox(QStringLiteral("Дополнительные надбавки"), this);
    auto* grid = new QGridLayout(further);
    grid->addWidget(new QLabel(QStringLiteral("%"), further), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("рублей"), further), 0, 2, Qt::AlignCenter);
    // The index of a pair is also its grid row and caption number: pair 1 stands in row 1 as "Доп.
    // надбавка 1", under the headings of row 0.
    for (size_t i = firstFurther; i < pairs.size(); ++i) {
        const int row = static_cast<int>(i);
        grid->addWidget(new QLabel(QStringLiteral("Доп. надбавка %1").arg(i), further), row, 0);
        QLineEdit* percent = numberBox(grid, row, QString(), fieldName(pairs[i].percent), fields,
                                       fieldName(pairs[i].percent));
        QLineEdit* amount = numberBox(grid, row, QString(), fieldName(pairs[i].amount), fields,
                                      fieldName(pairs[i].amount));
        // numberBox is given no column, so the amount is taken out of the layout and put under its
        // own heading in column 2. removeWidget ends only the layout's hold on the box, which
        // itself lives on.
        grid->removeWidget(amount);
        grid->addWidget(amount, row, 2);
        percent->setMaximumWidth(110);
        amount->setMaximumWidth(160);
    }
    grid->setColumnStretch(3, 1);
    body()->addWidget(further);

    auto* total = new QGridLayout;
    total->setColumnStretch(2, 1);
    QLineEdit* itogo = numberBox(total, 0, QStringLiteral("Оклад с надбавкой"), QStringLiteral("itogo"), fields,
                                 QStringLiteral("itogo"));
    itogo->setEnabled(false);
    itogo->setMaximumWidth(160);
    body()->addLayout(total);
    body()->addStretch();

    fields.addOnChanged([this](const QString& field, const QVariant&) { recompute(field); });
    fields.refresh();
    resize(520, sizeHint().height());
}

// With a salary of 20000, a rate of 0.5 and a further percent changed to 10, the amount becomes
// 20000 × 10 / 100 × 0.5 = 1000. A field that belongs to none of the further pairs changes
// nothing.
void ExtraAllowancesForm::recompute(const QString& field)
{
    const auto& pairs = documents::allowanceFields();
    data::WorkTable& vade = session().employee();
    const double okl = vade.number(u"okl");
    const double rate = vade.number(u"dokl");
    // Indexed by pair with the main allowance at 0, so both arrays need at least as many elements
    // as there are pairs.
    std::array<double, 6> percents{};
    std::array<double, 6> amounts{};
    for (size_t i = 0; i < pairs.size(); ++i) {
        percents[i] = vade.number(pairs[i].percent);
        amounts[i] = vade.number(pairs[i].amount);
    }
    for (size_t i = firstFurther; i < pairs.size(); ++i) {
        // computePay gives the amounts of all pairs, but only this one is written, so amounts
        // typed by hand for other pairs stand. The total cannot be taken here: `amounts` was read
        // before the put and still holds the old value.
        if (field == QStringView(pairs[i].percent)) {
            // The amount's own change brings the total along.
            employeeFields().put(fieldName(pairs[i].amount), documents::computePay(okl, percents, rate).amounts[i]);
            return;
        }
        // The percent is left as it was when its amount is typed. The total takes in the main
        // allowance too, since `amounts` was filled from pair 0.
        if (field == QStringView(pairs[i].amount)) {
            employeeFields().put(QStringLiteral("itogo"), documents::payTotal(okl, rate, amounts));
            return;
        }
    }
}

}  // namespace card
