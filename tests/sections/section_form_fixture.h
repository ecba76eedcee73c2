#pragma once

#include "data/tables/schema.h"
#include "data/rows/statements.h"
#include "data/work/work_table_model.h"
#include "register/card_programs.h"
#include "sections/section_form.h"
#include "shell/globals.h"
#include "form_driving.h"
#include "shell_database_test.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// A section form on employee 7 of a scratch database of each kind, and the steps of a
// user on its grid.
class SectionFormTest : public ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // The register's forms the sections open, as the application wires them.
        reg::provideCardPrograms(t->ctx.hooks);
        t->g.bal1 = 7;
        t->g.norga1 = QStringLiteral("Петров Пётр Ильич");
        t->g.oof = 1;
        // The employee the rows belong to: a row is added only for an employee still there.
        // A test that writes the employee's row of its own removes this one.
        serverRow("vade", {{QStringLiteral("nono"), kEmployeeRow}, {QStringLiteral("nfam"), 7}});
    }

    static constexpr qint64 kEmployeeRow = 7000;

    // A server row of `table` written as another workstation would.
    void serverRow(const char* table, data::FieldValues values)
    {
        const data::Status s = data::insertRow(db(), *data::findTable(QString::fromLatin1(table)), values);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }
    void serverUpdate(const char* table, qint64 key, data::FieldValues values)
    {
        const data::Status s = data::updateRow(db(), *data::findTable(QString::fromLatin1(table)), key, values);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    void open(const sections::SectionSpec& spec, sections::Access access = sections::Access::Edit,
              shell::FormVariant variant = shell::FormVariant::Plain)
    {
        form = std::make_unique<sections::SectionForm>(t->ctx, spec, access, variant);
    }

    QAbstractItemModel& model() { return *form->grid()->model(); }
    int column(const char* field) const
    {
        const auto& columns = form->spec().columns;
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].field == QLatin1String(field))
                return static_cast<int>(i);
        ADD_FAILURE() << "no column " << field;
        return 0;
    }
    QString shown(int row, const char* field) { return model().index(row, column(field)).data().toString(); }

    // Types `text` into the cell as the user does and leaves it.
    void type(int row, const char* field, const QString& text)
    {
        QTableView* grid = form->grid();
        const QModelIndex index = model().index(row, column(field));
        grid->setCurrentIndex(index);
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(index);
        std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), {}, index));
        delegate->setEditorData(editor.get(), index);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(editor.get())) {
            memo->setPlainText(text);
        } else {
            auto* line = qobject_cast<QLineEdit*>(editor.get());
            ASSERT_NE(line, nullptr);
            line->setText(text);
        }
        delegate->setModelData(editor.get(), &model(), index);
    }
    // Leaves the cell without typing anything.
    void leave(int row, const char* field)
    {
        QTableView* grid = form->grid();
        const QModelIndex index = model().index(row, column(field));
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(index);
        std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), {}, index));
        delegate->setEditorData(editor.get(), index);
        delegate->setModelData(editor.get(), &model(), index);
    }

    // The form shown and active with the grid holding the focus, for keys pressed as a user does.
    void showWithGridFocus()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->grid()->setFocus();
    }
    // A key pressed on whatever holds the focus, its queued work done.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form->grid();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        QApplication::processEvents();
    }
    // Each character goes where the focus is then: the first may open an editor.
    void typeKeys(const QString& text)
    {
        for (const QChar c : text) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form->grid();
            QTest::keyClick(target, c.toLatin1());
        }
        QApplication::processEvents();
    }
    // The cell editor that holds the focus, none when the grid is not editing.
    QWidget* openEditor() const
    {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w->parentWidget() == form->grid()->viewport())
                return w;
        return nullptr;
    }

    std::unique_ptr<sections::SectionForm> form;
};

}  // namespace testing_support
