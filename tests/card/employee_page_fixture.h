#pragma once

// A card page on each database: one employee of organisation 1 with an additional record,
// the working tables the page reads, and the card session the page is built on.

#include "card/card_session.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/workspace.h"
#include "register/employee_record.h"
#include "shell_test_context.h"
#include "test_databases.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace card_testing {

constexpr qint64 employeeKey = 501;   // `nono`
constexpr qint64 employeeNumber = 77; // `nfam`

class EmployeePageTest : public testing_support::OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<testing_support::ShellTestContext>(db());
    }

    // The employee row as the test gives it, written to the server and loaded.
    void addEmployee(const data::FieldValues& values = {})
    {
        data::FieldValues row =
            reg::creationTemplate(t->g, reg::RowKind::Employee, employeeKey, employeeNumber, QStringLiteral("5"));
        row[QStringLiteral("family")] = QStringLiteral("Орлова");
        row[QStringLiteral("name")] = QStringLiteral("Нина");
        row[QStringLiteral("name1")] = QStringLiteral("Павловна");
        for (const auto& [field, value] : values)
            row[field] = value;
        ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"vade"), row).ok());
        ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"sotrdop"), {{QStringLiteral("nfam"), employeeNumber}})
                        .ok());
        for (const char16_t* table : {u"vade", u"sotrdop", u"namnad", u"dop2"})
            ASSERT_TRUE(data::zapros(db(), t->ws, table).ok());
        data::WorkTable& vade = t->ws.table(u"vade");
        ASSERT_TRUE(vade.locate([](const data::WorkTable& v, int r) {
            return v.valueAt(r, u"nono").toLongLong() == employeeKey;
        }));
        t->g.nomrec = vade.recno();
        data::WorkTable& sotrdop = t->ws.table(u"sotrdop");
        ASSERT_TRUE(sotrdop.locate([](const data::WorkTable& s, int r) {
            return s.valueAt(r, u"nfam").toLongLong() == employeeNumber;
        }));
    }

    card::CardSession& session(card::CardMode mode)
    {
        session_ = std::make_unique<card::CardSession>(t->ctx, mode);
        return *session_;
    }

    // One field of a server row found by `keyField` = `key`.
    QVariant server(const char* table, const char* keyField, qint64 key, const char* field)
    {
        data::Workspace own;
        data::Connection c = db().connect();
        const data::Status s = data::loadWhere(c, own, data::declaredTable(QString::fromLatin1(table)),
                                               QStringLiteral("\"%1\" = ?").arg(QString::fromLatin1(keyField)), {key},
                                               QStringLiteral("rows"));
        EXPECT_TRUE(s.ok()) << s.message().toStdString();
        data::WorkTable& rows = own.table(u"rows");
        rows.first();
        return rows.eof() ? QVariant(QStringLiteral("<no row>")) : rows.value(QString::fromLatin1(field));
    }
    QVariant employeeOnServer(const char* field) { return server("vade", "nono", employeeKey, field); }

    // Sets a server value behind the card's back, as another workstation would.
    void changeOnServer(const char* field, const QVariant& value)
    {
        ASSERT_TRUE(data::updateRow(db(), data::declaredTable(u"vade"), employeeKey, {{QString::fromLatin1(field), value}})
                        .ok());
    }

    data::WorkTable& vade() { return t->ws.table(u"vade"); }

    std::unique_ptr<testing_support::ShellTestContext> t;

private:
    std::unique_ptr<card::CardSession> session_;
};

// What a user does to a box: enters it, types over its text and leaves it.
inline void typeInto(QLineEdit* box, const QString& text)
{
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &in);
    box->setText(text);
    Q_EMIT box->editingFinished();
}

}  // namespace card_testing
