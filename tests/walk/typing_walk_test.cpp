// A typing walk of every section form of the gallery: a row is added with "Добавить
// пункт" and typed into at once, nothing setting the focus or the cell but the form: the
// new row starts in its first cell that takes typing, and each cell from there, in the
// order Tab goes through them, gets a value of its kind typed key by key as a user types it
// (a date, a number, a text; a check is switched by Space), then Tab. At the end the server row holds every value typed, nothing typed
// was refused, and no item view lost the editor it was typing into. Which cells take a
// value is the form's own affair: a cell its grid does not let the user edit is passed by
// Tab, and a cell the form has already filled from the others (a count of days, a
// vacation's end) is typed again with what it shows, as a user confirming it would.
#include "gallery/gallery.h"
#include "gallery/stage.h"
#include "walk_support.h"

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "sections/section_form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

using sections::ValueKind;

bool filled(ValueKind kind, const QVariant& v)
{
    switch (kind) {
    case ValueKind::Date: return v.toDate().isValid();
    case ValueKind::Number:
    case ValueKind::Whole: return v.toDouble() != 0;
    case ValueKind::Check: return false;
    case ValueKind::Text:
    case ValueKind::Memo:
    case ValueKind::Pick: return !v.toString().trimmed().isEmpty();
    }
    return false;
}

// What a user types for `value` of its kind: a date as its eight digits (the mask puts
// the points), a number with a decimal comma.
QString keysFor(ValueKind kind, const QVariant& value)
{
    switch (kind) {
    case ValueKind::Date: return value.toDate().toString(QStringLiteral("ddMMyyyy"));
    case ValueKind::Number: return data::editedNumber(value.toDouble());
    case ValueKind::Whole: return QString::number(value.toLongLong());
    default: return value.toString();
    }
}

class TypingWalk : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stage.ready());
        stage.errors.setNotify([this](const QString& m) { told.push_back(m); });
    }

    QWidget* focus() const { return QApplication::focusWidget() ? QApplication::focusWidget() : form->grid(); }
    void press(Qt::Key key)
    {
        QTest::keyClick(focus(), key);
        QApplication::processEvents();
    }
    // Each character goes where the focus is when it is typed: the first opens the cell.
    void typeKeys(const QString& text)
    {
        for (const QChar c : text) {
            const char latin = c.toLatin1();
            const Qt::Key key = latin && std::isalnum(static_cast<unsigned char>(latin))
                                    ? static_cast<Qt::Key>(QChar(c).toUpper().unicode())
                                    : (c == u' ' ? Qt::Key_Space : Qt::Key_unknown);
            QTest::sendKeyEvent(QTest::Click, focus(), key, QString(c), Qt::NoModifier);
            QApplication::processEvents();
        }
    }
    bool editing() const
    {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w->parentWidget() == form->grid()->viewport())
                return true;
        return false;
    }

    // A value of the column's kind that the cell's own checks take: dates one day apart in
    // April 2025 (no public holiday falls in it), so that every period ends after it starts.
    QVariant sample(const sections::SectionColumn& column, int at) const
    {
        switch (column.kind) {
        case ValueKind::Date: return QDate(2025, 4, 1).addDays(at);
        case ValueKind::Number: return 0.5;
        case ValueKind::Whole: return qint64(2);
        case ValueKind::Check: return true;
        case ValueKind::Text:
        case ValueKind::Memo:
        case ValueKind::Pick: break;
        }
        QString text = QStringLiteral("Ввод %1").arg(at + 1);
        for (const data::ColumnDef& c : table->columns)
            if (data::fieldName(c) == column.field && c.kind == data::ColumnKind::Text)
                text = text.left(data::textWidth(c)).trimmed();
        return text;
    }

    // Adds a row as the user does; the row the grid then stands on, -1 when none came.
    int addRow()
    {
        const int before = form->grid()->model()->rowCount();
        auto* add = form->findChild<QPushButton*>(form->spec().buttons.add);
        if (!add || !add->isVisible())
            return -1;
        add->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        const QModelIndex current = form->grid()->currentIndex();
        if (form->grid()->model()->rowCount() != before + 1 || !current.isValid())
            return -1;
        return current.row();
    }

    // The server row of record `recno`, read afresh.
    data::FieldValues serverRow(qint64 key)
    {
        data::Workspace own;
        data::FieldValues row;
        if (!data::zapros(stage.db, own, form->spec().table).ok())
            return row;
        const data::WorkTable& rows = own.table(form->spec().table);
        for (int recno = 1; recno <= rows.recordCount(); ++recno)
            if (!rows.isDeleted(recno) && rows.valueAt(recno, QString::fromLatin1(table->key)).toLongLong() == key)
                for (const sections::SectionColumn& column : form->spec().columns)
                    row[column.field] = rows.valueAt(recno, column.field);
        return row;
    }

    static bool same(ValueKind kind, const QVariant& typed, const QVariant& stored)
    {
        switch (kind) {
        case ValueKind::Date: return typed.toDate() == stored.toDate();
        case ValueKind::Number:
        case ValueKind::Whole: return std::abs(typed.toDouble() - stored.toDouble()) < 1e-9;
        case ValueKind::Check: return typed.toBool() == stored.toBool();
        default: return typed.toString().trimmed() == stored.toString().trimmed();
        }
    }

    gallery::Stage stage;
    QStringList told;
    QPointer<sections::SectionForm> form;
    const data::TableDef* table = nullptr;
};

TEST_P(TypingWalk, EveryValueTypedIsStored)
{
    const auto entry = std::find_if(gallery::entries().begin(), gallery::entries().end(),
                                    [](const gallery::Entry& e) { return std::string(e.name) == GetParam(); });
    ASSERT_NE(entry, gallery::entries().end());
    std::unique_ptr<QWidget> made = entry->make(stage.ctx);
    ASSERT_TRUE(made);
    form = walk::editingSectionForm(made.get());
    ASSERT_TRUE(form) << "registered as a section form that edits";
    table = data::findTable(form->spec().table);
    ASSERT_TRUE(table && table->key);
    const walk::ViewWarnings warnings;
    made->show();
    QApplication::setActiveWindow(made->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(made->window()));

    int row = addRow();
    // What is typed at once after the add goes where the focus is: into the new row's first
    // cell that takes typing.
    const bool added = row >= 0;
    // A section whose rows are added through a form or a question of their own (a transfer,
    // a pay change, a scanned page) is walked on its last row: the scripted user adds none.
    if (row < 0 && told.isEmpty() && stage.prompter.errors.isEmpty())
        row = form->grid()->model()->rowCount() - 1;
    ASSERT_GE(row, 0) << "\"" << form->spec().addCaption.toStdString() << "\" gave no row: "
                      << (told + stage.prompter.errors).join(u'\n').toStdString();
    // A form the add went through (a name to give, a file to choose) has had the focus.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != made->window() && window->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        }
    QAbstractItemModel& model = *form->grid()->model();
    if (!added) {
        made->window()->windowHandle()->requestActivate();
        QApplication::setActiveWindow(made->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(made->window()));
        form->grid()->setFocus(Qt::TabFocusReason);
        form->grid()->setCurrentIndex(model.index(row, 0));
    }
    const qint64 key = form->rows().valueAt(form->currentRecno(), QString::fromLatin1(table->key)).toLongLong();
    // The cells before the first that takes typing are passed by; the walk types from there.
    int first = 0;
    while (added && first < model.columnCount() && !(model.flags(model.index(row, first)) & Qt::ItemIsEditable))
        ++first;

    if (added) {
        ASSERT_TRUE(QApplication::focusWidget() == form->grid() || editing())
            << "after the add the keys go to " << QApplication::focusWidget() << ", not to the grid";
        ASSERT_EQ(form->grid()->currentIndex(), model.index(row, first))
            << "what is typed at once after the add lands in another cell than the new row's first that takes typing";
    }

    std::map<QString, QVariant> typed;
    const std::vector<sections::SectionColumn>& columns = form->spec().columns;
    for (int at = first; at < static_cast<int>(columns.size()); ++at) {
        const sections::SectionColumn& column = columns[static_cast<size_t>(at)];
        // A column the grid does not show is not reached by Tab.
        if (form->grid()->isColumnHidden(at))
            continue;
        SCOPED_TRACE("«" + column.caption.toStdString() + "»");
        const QModelIndex cell = model.index(row, at);
        ASSERT_EQ(form->grid()->currentIndex(), cell)
            << "Tab did not come to this cell: " << (told + stage.prompter.errors).join(u'\n').toStdString();
        if (model.flags(cell) & Qt::ItemIsEditable) {
            const QVariant shown = cell.data(Qt::EditRole);
            if (column.kind == ValueKind::Check) {
                press(Qt::Key_Space);
                typed[column.field] = !shown.toBool();
            } else {
                const QVariant value = filled(column.kind, shown) ? shown : sample(column, at);
                typeKeys(keysFor(column.kind, value));
                EXPECT_TRUE(editing()) << "the cell took no keys";
                typed[column.field] = value;
            }
        }
        press(Qt::Key_Tab);
    }
    if (editing())
        press(Qt::Key_Escape);  // the cell the last Tab opened, untouched
    QApplication::processEvents();

    const data::FieldValues stored = serverRow(key);
    ASSERT_FALSE(stored.empty()) << "the added row is not on the server";
    for (const sections::SectionColumn& column : columns) {
        const auto value = typed.find(column.field);
        if (value == typed.end())
            continue;
        const QVariant& on = stored.at(column.field);
        EXPECT_TRUE(same(column.kind, value->second, on))
            << "«" << column.caption.toStdString() << "»: typed " << value->second.toString().toStdString()
            << ", stored " << on.toString().toStdString();
    }
    const QStringList refused = told + stage.prompter.errors;
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u'\n').toStdString();
    EXPECT_TRUE(walk::ViewWarnings::said().isEmpty()) << walk::ViewWarnings::said().join(u'\n').toStdString();
}

std::vector<const char*> sectionForms()
{
    std::vector<const char*> names;
    for (const gallery::Entry& e : gallery::entries())
        if (e.editsSection)
            names.push_back(e.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Gallery, TypingWalk, ::testing::ValuesIn(sectionForms()),
                         walk::testName);

}  // namespace
