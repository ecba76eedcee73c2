#pragma once

// A card page test on each database: one employee of organisation 1 (row key 10, number 7)
// with an additional record, the card's working tables loaded and `nomrec` on the
// employee, and readers of the server's rows.

#include "card/card_session.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/workspace.h"
#include "form_driving.h"
#include "register/employee_record.h"
#include "shell_test_context.h"
#include "test_databases.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace card_testing {

constexpr qint64 employeeKey = 10;
constexpr qint64 employeeNumber = 7;

class CardPageTest : public testing_support::OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<testing_support::ShellTestContext>(db());
        t->g.usid = QStringLiteral("KADRY");
        t->g.podrosos = 1;
        data::FieldValues person =
            reg::creationTemplate(t->g, reg::RowKind::Employee, employeeKey, employeeNumber, QStringLiteral("15"));
        for (const auto& [field, value] : employeeValues())
            person[field] = value;
        ASSERT_TRUE(data::insertRow(db(), table(u"vade"), person).ok());
        ASSERT_TRUE(data::insertRow(db(), table(u"sotrdop"), {{QStringLiteral("nfam"), employeeNumber}}).ok());
        for (const char16_t* name : {u"vade", u"sotrdop", u"kff"})
            ASSERT_TRUE(data::zapros(db(), t->ws, QString::fromUtf16(name)).ok());
        data::WorkTable& vade = t->ws.table(u"vade");
        ASSERT_TRUE(vade.locate(
            [](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == employeeKey; }));
        t->g.nomrec = vade.recno();
        ASSERT_TRUE(t->ws.table(u"sotrdop").locate([](const data::WorkTable& s, int r) {
            return s.valueAt(r, u"nfam").toLongLong() == employeeNumber;
        }));
    }

    // The employee as the test starts: a woman with a maiden name and a department code
    // in `nspod`.
    virtual data::FieldValues employeeValues() const
    {
        return {{QStringLiteral("family"), QStringLiteral("Петрова")},
                {QStringLiteral("name"), QStringLiteral("Анна")},
                {QStringLiteral("name1"), QStringLiteral("Ивановна")},
                {QStringLiteral("dfam"), QStringLiteral("Смирнова")},
                {QStringLiteral("pol"), QStringLiteral("жен")},
                {QStringLiteral("nspod"), QStringLiteral("0042")},
                {QStringLiteral("spod"), QStringLiteral("Отдел кадров")},
                {QStringLiteral("drosh"), QDate(1980, 3, 15)}};
    }

    static const data::TableDef& table(QStringView name) { return *data::findTable(name); }

    std::unique_ptr<card::CardSession> session(card::CardMode mode)
    {
        return std::make_unique<card::CardSession>(t->ctx, mode);
    }

    // One field of the server row of `tableName` whose `keyField` is `key`.
    QVariant server(const char* tableName, const char* keyField, qint64 key, const char* field)
    {
        data::Workspace own;
        data::Connection c = db().connect();
        const data::Status s = data::loadWhere(c, own, table(QString::fromLatin1(tableName)),
                                               QStringLiteral("\"%1\" = ?").arg(QString::fromLatin1(keyField)),
                                               {key}, QStringLiteral("rows"));
        EXPECT_TRUE(s.ok()) << s.message().toStdString();
        data::WorkTable& rows = own.table(u"rows");
        rows.first();
        return rows.eof() ? QVariant(QStringLiteral("<no row>")) : rows.value(QString::fromLatin1(field));
    }
    QVariant serverVade(const char* field) { return server("vade", "nono", employeeKey, field); }
    QVariant serverExtra(const char* field) { return server("sotrdop", "nfam", employeeNumber, field); }

    // Another workstation's write, behind the card's back.
    void writeElsewhere(const char* field, const QVariant& value)
    {
        ASSERT_TRUE(data::updateRow(db(), table(u"vade"), employeeKey, {{QString::fromLatin1(field), value}}).ok());
    }

    // Enters a box, types `text` as the user does (replacing what it held) and leaves it.
    static void typeAndLeave(QLineEdit* box, const QString& text)
    {
        QFocusEvent enter(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &enter);
        box->selectAll();
        box->del();
        box->insert(text);
        testing_support::leaveFocus(box);
    }

    std::unique_ptr<testing_support::ShellTestContext> t;
};

}  // namespace card_testing
