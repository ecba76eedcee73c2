/*
 * Assembles the shared body of a dialog for editing the case forms of a text. Widgets are created
 * first and stacked in one vertical layout at the end, and pointers to those the form still has to
 * work with are returned. The dialog owns the widgets, so the returned struct may be copied or
 * dropped freely.
 */
#include "ui/case_boxes.h"

#include "ui/field_binder.h"
#include "ui/whole_text_on_entry.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

CaseBoxes makeCaseBoxes(QDialog& dialog, ui::FieldBinder& binder, const QString& title, const QStringList& captions,
                        const std::array<QString, 5>& fields, int boxWidth)
{
    CaseBoxes c;
    auto* heading = new QLabel(title, &dialog);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto* form = new QFormLayout;
    for (size_t i = 0; i < c.boxes.size(); ++i) {
        auto* box = new QLineEdit(&dialog);
        // Names count from 1 while the index counts from 0: boxes[0] is Text1. The captions must
        // number at least five, as at() does not accept an index past the end.
        box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        box->setMinimumWidth(boxWidth);
        binder.bindText(box, fields[i]);
        // The form is opened to mend a case: a case's text is taken whole when the focus
        // comes to it, the first as the form opens, so that what is typed replaces it.
        selectWholeOnEntry(box);
        c.boxes[i] = box;
        form->addRow(captions.at(static_cast<qsizetype>(i)), box);
    }

    c.hint = new QLabel(QStringLiteral("Пустые падежи заполнены по правилам склонения: проверьте их и при "
                                       "необходимости исправьте."),
                        &dialog);
    c.hint->setObjectName(QStringLiteral("Label2"));
    c.hint->setWordWrap(true);
    c.hint->setVisible(false);

    c.decline = new QPushButton(QStringLiteral("Просклонять"), &dialog);
    c.decline->setObjectName(QStringLiteral("Command3"));
    c.decline->setToolTip(QStringLiteral("Заполнить все падежи по правилам склонения"));
    c.buttons = new QHBoxLayout;
    c.buttons->addWidget(c.decline);
    // Buttons the form adds later land after this stretch, at the far end of the row from the
    // decline button.
    c.buttons->addStretch(1);

    // Constructed on the dialog, this becomes its top-level layout, so the dialog must not already
    // have one.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(c.hint);
    layout->addSpacing(6);
    layout->addLayout(c.buttons);
    return c;
}

}  // namespace ui
