#include "sections/instruction_panel.h"

#include "data/rows/file_store.h"
#include "data/rows/loaders.h"
#include "data/core/stored_name.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "sections/instruction_journal.h"
#include "sections/row_file.h"
#include "sections/row_file_controls.h"
#include "sections/section_files.h"
#include "sections/section_form.h"
#include "data/core/error_handler.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/additional_record.h"
#include "ui/prompter.h"

#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sections {

namespace {

// What the two kinds name differently on the panel.
struct KindWords {
    const char* suffix;        // of the controls' object names
    const char* label;
    const char* nameColumn;    // in sotrdop
    const char* journalWords;  // the system journal's entry
    const char* registered;    // the message once registered
};

const KindWords& wordsOf(InstructionKind kind)
{
    static const KindWords labour{"tb",
                                  "Файл с инструкцией по охране труда и ТБ",
                                  "instb",
                                  "добавление записи в журнал регистрации инструкций по охране труда и ТБ для должности ",
                                  "Инструкция по ОТ и ТБ зарегистрирована!"};
    static const KindWords fire{"pg",
                                "Файл с инструкцией пожарной безопасности",
                                "inspg",
                                "добавление записи в журнал регистрации инструкций по пожарной безопасности для должности ",
                                "Инструкция по пожарной безопасности зарегистрирована!"};
    return kind == InstructionKind::FireSafety ? fire : labour;
}

QString u8(const char* text) { return QString::fromUtf8(text); }

// The employee's row of `vade` (the card's) and of the additional records.
struct Employee {
    qint64 number = 0;
    int vadeRecno = 0;
    int additional = 0;  // record in sotrdop, 0 when there is none
};

Employee employeeOf(shell::Context& ctx)
{
    Employee e;
    e.number = ctx.g.bal1;
    data::WorkTable* vade = ctx.ws.find(QStringLiteral("vade"));
    if (vade && ctx.g.nomrec > 0 && ctx.g.nomrec <= vade->recordCount()
        && vade->valueAt(ctx.g.nomrec, u"nfam").toLongLong() == e.number)
        e.vadeRecno = ctx.g.nomrec;
    if (data::WorkTable* sotrdop = ctx.ws.find(QStringLiteral("sotrdop")))
        e.additional = staff::additionalRecordOf(*sotrdop, e.number);
    return e;
}

// The employee's file of the kind: its name in the additional record, its bytes in the
// employee's file row.
const RowFileKind& rowKindOf(InstructionKind kind)
{
    const auto make = [](InstructionKind k) {
        const KindWords& w = wordsOf(k);
        const bool fire = k == InstructionKind::FireSafety;
        RowFileKind r(QStringLiteral("sotrdop"), QStringLiteral("nfam"), QString::fromLatin1(w.nameColumn),
                      QStringLiteral("файл инструкции"), [fire](qint64 employee, const QString& name) {
                          return data::employeeInstructionFile(fire, employee, name);
                      });
        const QString prefix = instructionFilePrefix(k);
        r.storedName = [prefix](const data::WorkTable& rows, int recno, qint64, const QString& source) {
            return data::instructionStoredName(prefix, rows.valueAt(recno, u"nfam").toLongLong(), source);
        };
        r.pickCaption = u8(w.label);
        return r;
    };
    static const RowFileKind labour = make(InstructionKind::LabourProtection);
    static const RowFileKind fire = make(InstructionKind::FireSafety);
    return kind == InstructionKind::FireSafety ? fire : labour;
}

QString fileNameOf(shell::Context& ctx, const Employee& e, InstructionKind kind)
{
    if (!e.additional)
        return {};
    return rowFileName(rowKindOf(kind), ctx.ws.table(u"sotrdop"), e.additional);
}

QLineEdit* nameBox(SectionForm& form, InstructionKind kind)
{
    return form.findChild<QLineEdit*>(QStringLiteral("Textins") + u8(wordsOf(kind).suffix));
}

void showName(SectionForm& form, InstructionKind kind)
{
    if (QLineEdit* box = nameBox(form, kind))
        box->setText(fileNameOf(form.context(), employeeOf(form.context()), kind));
}

}  // namespace

QWidget* instructionPanel(SectionForm& form, InstructionKind kind)
{
    const KindWords& w = wordsOf(kind);
    const QString suffix = u8(w.suffix);
    auto* panel = new QGroupBox(u8(w.label), &form);
    panel->setObjectName(QStringLiteral("Groupins") + suffix);
    auto* types = new QWidget(panel);
    auto* word = new QRadioButton(QStringLiteral("Word"), types);
    word->setObjectName(QStringLiteral("Optionword") + suffix);
    word->setChecked(true);
    auto* excel = new QRadioButton(QStringLiteral("Excel"), types);
    excel->setObjectName(QStringLiteral("Optionexcel") + suffix);
    auto* typeLayout = new QHBoxLayout(types);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    typeLayout->addWidget(word);
    typeLayout->addWidget(excel);
    typeLayout->addStretch(1);

    const RowFileControls controls =
        rowFileControls(panel, {QStringLiteral("Textins") + suffix, QStringLiteral("Insert") + suffix,
                                QStringLiteral("Open") + suffix, QStringLiteral("Remove") + suffix});
    QPushButton* attach = controls.attach;
    QPushButton* open = controls.open;
    QPushButton* remove = controls.remove;
    auto* enrol = new QPushButton(QStringLiteral("Зарегистрировать инструкцию"), panel);
    enrol->setObjectName(QStringLiteral("Register") + suffix);
    enrol->setAutoDefault(false);
    for (QWidget* w2 : {static_cast<QWidget*>(types), static_cast<QWidget*>(attach), static_cast<QWidget*>(remove),
                        static_cast<QWidget*>(enrol)})
        w2->setVisible(form.editing());

    auto* fileLine = new QHBoxLayout;
    fileLine->addWidget(controls.label);
    fileLine->addWidget(controls.box, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {attach, open, remove})
        buttons->addWidget(b);
    // Two panels side by side with four buttons each need more than a screen 800 pixels
    // wide: there the register button goes on a row of its own.
    auto* enrolRow = form.context().g.layoutWidth() < 1024 ? new QHBoxLayout : buttons;
    enrolRow->addWidget(enrol);
    enrolRow->addStretch(1);
    if (enrolRow != buttons)
        buttons->addStretch(1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->addWidget(types);
    layout->addLayout(fileLine);
    layout->addLayout(buttons);
    if (enrolRow != buttons)
        layout->addLayout(enrolRow);

    QObject::connect(attach, &QPushButton::clicked, &form, [&form, kind] { attachInstruction(form, kind); });
    QObject::connect(open, &QPushButton::clicked, &form, [&form, kind] { openInstruction(form, kind); });
    QObject::connect(remove, &QPushButton::clicked, &form, [&form, kind] { removeInstruction(form, kind); });
    QObject::connect(enrol, &QPushButton::clicked, &form, [&form, kind] { registerInstruction(form, kind); });
    controls.box->setText(fileNameOf(form.context(), employeeOf(form.context()), kind));
    return panel;
}

QWidget* instructionPanels(SectionForm& form)
{
    shell::Context& ctx = form.context();
    if (!ctx.ws.isOpen(u"sotrdop"))
        if (data::Status s = data::zapros(ctx.db, ctx.ws, u"sotrdop"); !s.ok())
            ctx.errors.report(s);
    if (ctx.ws.isOpen(u"sotrdop") && form.editing()) {
        const Employee e = employeeOf(ctx);
        if (!e.additional && e.number > 0) {
            if (auto taken = staff::takeServerAdditionalRecord(ctx.db, ctx.ws, e.number); !taken.ok())
                ctx.errors.report(taken.status);
            else if (!taken.value) {
                const QDate hired = e.vadeRecno ? ctx.ws.table(u"vade").valueAt(e.vadeRecno, u"dattru").toDate() : QDate();
                if (auto made = staff::ensureAdditionalRecord(ctx.db, ctx.ws, e.number, hired); !made.ok())
                    ctx.errors.report(made.status);
            }
        }
    }
    auto* panels = new QWidget(&form);
    auto* layout = new QHBoxLayout(panels);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(instructionPanel(form, InstructionKind::LabourProtection), 1);
    layout->addWidget(instructionPanel(form, InstructionKind::FireSafety), 1);
    return panels;
}

namespace {

// The employee's additional record, whose files attach and remove change; 0 when there is
// none (the user was asked to choose a row).
int recordToChange(shell::Context& ctx)
{
    const Employee e = employeeOf(ctx);
    if (e.number > 0 && e.additional)
        return e.additional;
    askForRow(ctx);
    return 0;
}

}  // namespace

void attachInstruction(SectionForm& form, InstructionKind kind)
{
    shell::Context& ctx = form.context();
    const int record = recordToChange(ctx);
    if (!record)
        return;
    const auto* excel = form.findChild<QRadioButton*>(QStringLiteral("Optionexcel") + u8(wordsOf(kind).suffix));
    const QString filter = excel && excel->isChecked() ? QStringLiteral("Книги Excel (*.xls *.xlsx)")
                                                       : QStringLiteral("Документы Word (*.doc *.docx)");
    if (attachRowFile(ctx, rowKindOf(kind), ctx.ws.table(u"sotrdop"), record, filter))
        showName(form, kind);
}

void openInstruction(SectionForm& form, InstructionKind kind)
{
    shell::Context& ctx = form.context();
    const Employee e = employeeOf(ctx);
    if (e.number <= 0) {
        askForRow(ctx);
        return;
    }
    if (!e.additional) {
        ctx.prompter.message(noFileText(), 3);
        return;
    }
    openRowFile(ctx, rowKindOf(kind), ctx.ws.table(u"sotrdop"), e.additional);
}

void removeInstruction(SectionForm& form, InstructionKind kind)
{
    shell::Context& ctx = form.context();
    if (const int record = recordToChange(ctx); record && removeRowFile(ctx, rowKindOf(kind), ctx.ws.table(u"sotrdop"), record))
        showName(form, kind);
}

void registerInstruction(SectionForm& form, InstructionKind kind)
{
    shell::Context& ctx = form.context();
    const KindWords& w = wordsOf(kind);
    const Employee e = employeeOf(ctx);
    if (e.number <= 0 || !e.vadeRecno) {
        askForRow(ctx);
        return;
    }
    const QString name = fileNameOf(ctx, e, kind);
    if (name.isEmpty()) {
        ctx.prompter.message(QStringLiteral("Отсутствует файл инструкции. Прикрепите файл!"), 3);
        return;
    }
    // The journal keeps its own copy of the file: without the content there is nothing to
    // register.
    data::FileStore store = fileStoreOf(ctx);
    const data::StoredFile source = rowKindOf(kind).storedFile(e.number, name);
    store.removeCached(source);
    const data::Result<bool> fetched = store.fetch(source);
    if (!fetched.ok()) {
        ctx.errors.report(fetched.status);
        return;
    }
    const data::Result<QByteArray> content = fetched.value ? readPickedFile(store.cachePath(source))
                                                           : data::Result<QByteArray>(data::Status());
    if (!fetched.value || !content.ok()) {
        ctx.prompter.error(QStringLiteral("Файл инструкции «%1» не найден в базе данных, инструкция не зарегистрирована. "
                                          "Прикрепите файл ещё раз.")
                               .arg(name));
        return;
    }

    const data::WorkTable& vade = ctx.ws.table(u"vade");
    const InstructionEntry entry{vade.valueAt(e.vadeRecno, u"doltru").toString().trimmed(),
                                 vade.valueAt(e.vadeRecno, u"spod").toString().trimmed(),
                                 name,
                                 QDate::currentDate(),
                                 ctx.g.basaooo,
                                 ctx.g.basaooo1.trimmed()};
    const data::Result<bool> seen = instructionRegisteredFor(ctx.db, kind, entry.position);
    if (!seen.ok()) {
        ctx.errors.report(seen.status);
        return;
    }
    if (seen.value && !ctx.prompter.yesNo(QStringLiteral("Регистрация инструкции"),
                                          QStringLiteral("Для должности «%1» инструкция уже зарегистрирована. "
                                                         "Зарегистрировать ещё одну?")
                                              .arg(entry.position),
                                          false))
        return;
    if (const auto done = registerInstructionInJournal(ctx.db, store, kind, entry, content.value); !done.ok()) {
        ctx.errors.report(done.status);
        return;
    }
    ctx.journal(u8(w.journalWords) + entry.position + QStringLiteral(" в отделе ") + entry.department
                + QStringLiteral(" в базе ") + ctx.g.basaooo1.trimmed());
    ctx.prompter.message(u8(w.registered), 3);
}

}  // namespace sections
