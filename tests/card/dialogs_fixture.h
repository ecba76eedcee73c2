#pragma once

// An edit card standing on one employee of organisation 1 (key 10, number 7) with his
// additional record, for the card's dialogs and pickers: the card session, the forms'
// controls found by name, and the server's view of the two rows.

#include "card/card_session.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "register/employee_record.h"
#include "shell/globals.h"

#include "form_driving.h"
#include "shell_test_context.h"
#include "test_databases.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <memory>

namespace dialogs_testing {

constexpr qint64 employeeKey = 10;
constexpr qint64 employeeNumber = 7;

class CardFixture : public testing_support::OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The program runs in the Russian locale: "1 000,00" in number boxes.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        localeSet_ = true;
        t = std::make_unique<testing_support::ShellTestContext>(db());
        data::FieldValues person =
            reg::creationTemplate(t->g, reg::RowKind::Employee, employeeKey, employeeNumber, QStringLiteral("15"));
        for (const auto& [field, value] : employee())
            person[field] = value;
        ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"vade"), person).ok());
        ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"sotrdop"), {{QStringLiteral("nfam"), employeeNumber}})
                        .ok());
        openCard(card::CardMode::Edit);
    }

    void TearDown() override
    {
        session.reset();
        if (localeSet_)
            QLocale::setDefault(before_);
        OnEachDatabase::TearDown();
    }

    // What the employee row holds besides the creation template.
    virtual data::FieldValues employee() const
    {
        return {{QStringLiteral("family"), QStringLiteral("Петров")},
                {QStringLiteral("name"), QStringLiteral("Иван")},
                {QStringLiteral("name1"), QStringLiteral("Сергеевич")},
                {QStringLiteral("spod"), QStringLiteral("Склад")},
                {QStringLiteral("doltru"), QStringLiteral("Кладовщик")},
                {QStringLiteral("dattru"), QDate(2020, 2, 1)}};
    }

    // Loads the card's rows afresh and opens a card of `mode` on the employee.
    void openCard(card::CardMode mode)
    {
        session.reset();
        ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok());
        ASSERT_TRUE(data::zapros(db(), t->ws, u"sotrdop").ok());
        data::WorkTable& vade = t->ws.table(u"vade");
        ASSERT_TRUE(vade.locate([](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == employeeKey; }));
        t->g.nomrec = vade.recno();
        data::WorkTable& sotrdop = t->ws.table(u"sotrdop");
        ASSERT_TRUE(sotrdop.locate(
            [](const data::WorkTable& s, int r) { return s.valueAt(r, u"nfam").toLongLong() == employeeNumber; }));
        session = std::make_unique<card::CardSession>(t->ctx, mode);
    }

    // One field of the server's row of `table` ("vade" by `nono`, "sotrdop" by `nfam`).
    QVariant server(const char* table, const char* field)
    {
        const bool extra = QByteArrayView(table) == "sotrdop";
        data::Workspace own;
        data::Connection c = db().connect();
        const data::Status s = data::loadWhere(c, own, data::declaredTable(QString::fromLatin1(table)),
                                               extra ? QStringLiteral("\"nfam\" = ?") : QStringLiteral("\"nono\" = ?"),
                                               {extra ? employeeNumber : employeeKey}, QStringLiteral("rows"));
        EXPECT_TRUE(s.ok()) << s.message().toStdString();
        data::WorkTable& rows = own.table(u"rows");
        rows.first();
        return rows.eof() ? QVariant(QStringLiteral("<no row>")) : rows.value(QString::fromLatin1(field));
    }

    // Another workstation's change of the server row, unseen by this card.
    void changeElsewhere(const char* table, const char* column, const QVariant& value)
    {
        const bool extra = QByteArrayView(table) == "sotrdop";
        data::Connection c = db().connect();
        const data::Status s = data::exec(
            c, QStringLiteral("test set-up"),
            QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"%3\" = ?")
                .arg(QString::fromLatin1(table), QString::fromLatin1(column),
                     extra ? QStringLiteral("nfam") : QStringLiteral("nono")),
            {value, extra ? employeeNumber : employeeKey});
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    void run(const QString& sql, const QVariantList& params = {})
    {
        data::Connection c = db().connect();
        const data::Status s = data::exec(c, QStringLiteral("test set-up"), sql, params);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    data::WorkTable& vade() { return t->ws.table(u"vade"); }

    std::unique_ptr<testing_support::ShellTestContext> t;
    std::unique_ptr<card::CardSession> session;

private:
    QLocale before_;
    bool localeSet_ = false;
};

}  // namespace dialogs_testing
