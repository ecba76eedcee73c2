/*
 * Composes the certificate of employment as a report and offers it in a small dialog. print() asks
 * document() for the report, which passes the card's current record and the dialog's options to
 * employmentCertificate(), and the result goes to the report printer. The report is built anew for
 * each printing, so it follows the options as they stand at that moment, and the employee's row is
 * only read.
 */
#include "card/extra_documents_form.h"

#include "card/card_session.h"
#include "data/work/values.h"
#include "data/work/work_table.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/report_printer.h"
#include "staff/employee_record.h"
#include "ui/shortcut_menu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace card {

namespace {

// "№ 15 от 01.02.2020", or what of it is known.
QString numberAndDate(const QString& number, const QDate& date)
{
    // Number 15 without a date gives "№ 15", a date alone gives "от 01.02.2020" with no leading
    // space, and neither gives an empty string, for which the certificate leaves out the row.
    QString out;
    if (!number.trimmed().isEmpty())
        out = QStringLiteral("№ ") + number.trimmed();
    if (date.isValid())
        out += (out.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("от ") + data::dateText(date);
    return out;
}

}  // namespace

// The employee is read by explicit record number, so the current record of `vade` stays where it
// is. Organisation, signatures and tax codes come from the globals; a blank one is replaced or
// left out, as each step below decides.
ui::Report employmentCertificate(const shell::Globals& g, const data::WorkTable& vade, int recno, bool withPay,
                                 const QString& purpose, const QDate& issued)
{
    const auto text = [&](const char16_t* field) { return vade.valueAt(recno, field).toString().trimmed(); };
    const auto date = [&](const char16_t* field) { return vade.valueAt(recno, field).toDate(); };

    ui::Report r;
    r.objectName = QStringLiteral("spravka");
    r.title = QStringLiteral("СПРАВКА С МЕСТА РАБОТЫ");
    // The full name of the organisation is preferred; the other global stands in when it is blank.
    const QString organisation = g.gpfulorg.trimmed().isEmpty() ? g.basaooo1.trimmed() : g.gpfulorg.trimmed();
    r.headerLines << organisation;
    if (!g.gpadorg.trimmed().isEmpty())
        r.headerLines << g.gpadorg.trimmed();
    // The codes share one header line, joined by a comma only when both are known. With neither
    // the line is left out altogether.
    QStringList codes;
    if (!g.gpinnorg.trimmed().isEmpty())
        codes << QStringLiteral("ИНН ") + g.gpinnorg.trimmed();
    if (!g.gpkpporg.trimmed().isEmpty())
        codes << QStringLiteral("КПП ") + g.gpkpporg.trimmed();
    if (!codes.isEmpty())
        r.headerLines << codes.join(QStringLiteral(", "));
    r.headerLines << QStringLiteral("Дата выдачи: ") + data::dateText(issued);

    r.columns = {{QStringLiteral("Сведения"), 40}, {QStringLiteral("Значение"), 0}};
    // A row without a value is dropped, so the certificate shows no empty captions and its number
    // of rows varies with the employee.
    const auto row = [&r](const QString& caption, const QString& value) {
        if (!value.isEmpty())
            r.rows.push_back({caption, value});
    };
    row(QStringLiteral("Фамилия, имя, отчество"), staff::fullName(vade, recno));
    // The validity check hands row() an empty string for a missing date, which is what makes it
    // drop the row.
    row(QStringLiteral("Дата рождения"), date(u"drosh").isValid() ? data::dateText(date(u"drosh")) : QString());
    row(QStringLiteral("Табельный номер"), text(u"tn"));
    row(QStringLiteral("Структурное подразделение"), text(u"spod"));
    row(QStringLiteral("Должность"), text(u"doltru"));
    row(QStringLiteral("Тип места работы"), text(u"tmrtru"));
    row(QStringLiteral("Дата приема на работу"), date(u"dattru").isValid() ? data::dateText(date(u"dattru")) : QString());
    row(QStringLiteral("Приказ о приеме"), numberAndDate(text(u"nprtru"), date(u"dapri")));
    row(QStringLiteral("Трудовой договор"), numberAndDate(text(u"ndtru"), date(u"dztk")));
    // This row has a text in either case, so it is printed for every employee: a valid dismissal
    // date gives "уволен(а)" with the date, a missing one means still employed.
    const QDate dismissed = date(u"duvol");
    row(QStringLiteral("Работает"), dismissed.isValid() ? QStringLiteral("уволен(а) ") + data::dateText(dismissed)
                                                       : QStringLiteral("по настоящее время"));
    row(QStringLiteral("Стаж работы на предприятии"), text(u"stamsm"));
    // The pay appears only on request. Its decimal point is turned into the comma of Russian
    // usage, so 1.25 would read 1,25.
    if (withPay)
        row(QStringLiteral("Оклад с надбавкой, руб. в месяц"),
            data::numberText(vade.valueAt(recno, u"itogo").toDouble(), 2).replace(QLatin1Char('.'), QLatin1Char(',')));

    // A purpose the user has blanked falls back to the general wording, so the sentence below is
    // always complete.
    const QString where = purpose.trimmed().isEmpty() ? QStringLiteral("по месту требования") : purpose.trimmed();
    r.footerLines << QStringLiteral("Справка выдана для предоставления ") + where + QLatin1Char('.');
    r.footerLines << QString();
    // `gpf1` is taken for the head's name unless it is blank, then `gpfam`. The post has a
    // fallback as well, so the signature line never starts without one.
    const QString head = (g.gpf1.trimmed().isEmpty() ? g.gpfam : g.gpf1).trimmed();
    r.footerLines << (g.gpdol.trimmed().isEmpty() ? QStringLiteral("Руководитель") : g.gpdol.trimmed())
                         + QStringLiteral("  ____________________  ") + head;
    r.footerLines << QStringLiteral("Специалист по кадрам  ____________________  ") + g.kakad.trimmed();
    return r;
}

// The edit card and the read-only card share this constructor; session.editing() picks the object
// name and is also handed to the frame.
ExtraDocumentsForm::ExtraDocumentsForm(CardSession& session)
    : CardDialogFrame(session, session.editing() ? QStringLiteral("dopdok") : QStringLiteral("dopdokp"),
                      QStringLiteral("Дополнительные документы"), session.editing())
{
    auto* choice = new QGroupBox(QStringLiteral("Документ"), this);
    auto* choiceLayout = new QVBoxLayout(choice);
    documents_ = new QListWidget(choice);
    documents_->setObjectName(QStringLiteral("documents"));
    documents_->addItem(QStringLiteral("Справка с места работы"));
    documents_->setCurrentRow(0);
    // Room for four entries, measured on the first one. The item must therefore be added before
    // this call, as an empty list has no row to measure.
    documents_->setMaximumHeight(documents_->sizeHintForRow(0) * 4);
    choiceLayout->addWidget(documents_);
    body()->addWidget(choice);

    auto* options = new QGroupBox(QStringLiteral("Содержание"), this);
    auto* form = new QFormLayout(options);
    purpose_ = new QLineEdit(options);
    purpose_->setObjectName(QStringLiteral("purpose"));
    purpose_->setText(QStringLiteral("по месту требования"));
    ui::installShortcutMenu(purpose_);
    form->addRow(QStringLiteral("Для предоставления"), purpose_);
    withPay_ = new QCheckBox(QStringLiteral("Указать оклад с надбавкой"), options);
    withPay_->setObjectName(QStringLiteral("withPay"));
    form->addRow(withPay_);
    body()->addWidget(options);

    preview_ = new QCheckBox(QStringLiteral("Просмотр"), this);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setChecked(true);
    body()->addWidget(preview_);
    body()->addStretch();

    QPushButton* printButton = addButton(QStringLiteral("print"), QStringLiteral("Печать"));
    // The button and a double click on the list both end in print(), so they obey the same
    // options.
    connect(printButton, &QPushButton::clicked, this, &ExtraDocumentsForm::print);
    connect(documents_, &QListWidget::itemDoubleClicked, this, &ExtraDocumentsForm::print);
    resize(520, sizeHint().height());
}

// No issue date is passed, so the default argument applies: it is evaluated at each call and gives
// the day of printing, not the day the dialog was opened.
ui::Report ExtraDocumentsForm::document() const
{
    return employmentCertificate(session().ctx.g, session().employee(), session().record(), withPay_->isChecked(),
                                 purpose_->text());
}

void ExtraDocumentsForm::print()
{
    shell::printReport(session().ctx.prompter, this, document(), preview_->isChecked());
}

}  // namespace card
