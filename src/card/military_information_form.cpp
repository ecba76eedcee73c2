#include "card/military_information_form.h"

#include "card/card_session.h"
#include "ui/field_binder.h"

#include <QGridLayout>
#include <QGroupBox>

namespace card {

MilitaryInformationForm::MilitaryInformationForm(CardSession& session)
    : CardDialogFrame(session, QStringLiteral("voenomer"), QStringLiteral("Дата и исх. № сведений гражданина"),
                      session.editing())
{
    ui::FieldBinder& fields = extraFields();
    const auto block = [&](const QString& title, const char* date, const char* number) {
        auto* frame = new QGroupBox(title, this);
        auto* grid = new QGridLayout(frame);
        grid->setColumnStretch(1, 1);
        dateBox(grid, 0, QStringLiteral("Дата"), QString::fromLatin1(date), fields, QString::fromLatin1(date));
        textBox(grid, 1, QStringLiteral("Исх. №"), QString::fromLatin1(number), fields, QString::fromLatin1(number));
        body()->addWidget(frame);
    };
    block(QStringLiteral("Сведения о принятии гражданина на работу"), "vdsved", "vnsved");
    block(QStringLiteral("Сведения об увольнении гражданина с работы"), "vdsvedu", "vnsvedu");
    body()->addStretch();
    fields.refresh();
    resize(480, sizeHint().height());
}

}  // namespace card
