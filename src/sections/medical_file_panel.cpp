/*
 * Ties the file of a medical examination to its section form. medicalKind() describes the file to
 * the shared row-file functions, which do the attaching, opening and removing; the functions here
 * find the current row, call them and refresh the display. The name box is not kept in a variable
 * but looked up in the form by its object name.
 */
#include "sections/medical_file_panel.h"

#include "data/core/stored_name.h"
#include "data/work/work_table.h"
#include "sections/row_file.h"
#include "sections/row_file_controls.h"
#include "sections/section_files.h"
#include "sections/section_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace sections {

namespace {

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const RowFileKind& medicalKind()
{
    static const RowFileKind kind = [] {
        RowFileKind k(QStringLiteral("medob"), QStringLiteral("nono"), QStringLiteral("pdf"),
                      QStringLiteral("файл медицинского обследования"),
                      [](qint64 key, const QString& name) { return data::medicalFile(key, name); });
        k.counter = QStringLiteral("lnmed");
        // The stored name depends on the drawn number and the source file; the table and row the
        // signature offers are not needed.
        k.storedName = [](const data::WorkTable&, int, qint64 drawn, const QString& source) {
            return data::medicalStoredName(drawn, source);
        };
        k.pickCaption = QStringLiteral("Файл медицинского обследования");
        return k;
    }();
    return kind;
}

// The name must match the one medicalFilePanel gives the box; otherwise the search finds nothing
// and the box is silently no longer updated.
QLineEdit* fileBox(SectionForm& form) { return form.findChild<QLineEdit*>(QStringLiteral("Text31")); }

// The row changed its file: the grid and the box show it.
void showChanged(SectionForm& form, int recno)
{
    form.showRow(recno);
    showMedicalFileOf(form, recno);
}

}  // namespace

QWidget* medicalFilePanel(SectionForm& form)
{
    auto* panel = new QWidget(&form);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    const RowFileControls controls =
        rowFileControls(panel, {QStringLiteral("Text31"), QStringLiteral("Command8"), QStringLiteral("Command9"),
                                QStringLiteral("Command10")});
    layout->addWidget(controls.label);
    layout->addWidget(controls.box, 1);
    for (QPushButton* b : {controls.attach, controls.open, controls.remove})
        layout->addWidget(b);
    // Outside editing just "open" remains, so a reader can see the file but not change it.
    controls.attach->setVisible(form.editing());
    controls.remove->setVisible(form.editing());
    // The form is the context object of the connection, so Qt drops the connection with the form
    // and the captured reference is not used after it.
    QObject::connect(controls.attach, &QPushButton::clicked, &form, [&form] { attachMedicalFile(form); });
    QObject::connect(controls.open, &QPushButton::clicked, &form, [&form] { openMedicalFile(form); });
    QObject::connect(controls.remove, &QPushButton::clicked, &form, [&form] { removeMedicalFile(form); });
    // Fills the box for the row that is current while the panel is being built; later rows come
    // through showMedicalFileOf.
    controls.box->setText(rowFileName(medicalKind(), form.rows(), form.currentRecno()));
    return panel;
}

// Does nothing while the form has no such box, so it may be called before the panel exists.
void showMedicalFileOf(SectionForm& form, int recno)
{
    if (QLineEdit* box = fileBox(form))
        box->setText(rowFileName(medicalKind(), form.rows(), recno));
}

void attachMedicalFile(SectionForm& form)
{
    shell::Context& ctx = form.context();
    // An open cell edit is finished first; the current row is read after that, not before.
    form.finishEdit();
    const int recno = form.currentRecno();
    if (recno <= 0) {
        askForRow(ctx);
        return;
    }
    // On false the grid and the box are left as they were.
    if (!attachRowFile(ctx, medicalKind(), form.rows(), recno, QStringLiteral("Все файлы (*)")))
        return;
    showChanged(form, recno);
    form.grid()->setFocus();
}

void openMedicalFile(SectionForm& form)
{
    const int recno = form.currentRecno();
    if (recno <= 0) {
        askForRow(form.context());
        return;
    }
    openRowFile(form.context(), medicalKind(), form.rows(), recno);
}

void removeMedicalFile(SectionForm& form)
{
    const int recno = form.currentRecno();
    if (recno <= 0) {
        askForRow(form.context());
        return;
    }
    if (removeRowFile(form.context(), medicalKind(), form.rows(), recno))
        showChanged(form, recno);
}

// Works on the caller's connection, so the file can go together with the row being deleted. It
// does not refresh the box, unlike removeMedicalFile; that is left to the caller.
data::Status deleteMedicalFile(SectionForm& form, data::Connection& connection, int recno)
{
    return deleteRowFile(form.context(), medicalKind(), connection, form.rows(), recno);
}

}  // namespace sections
