#pragma once

// A card test on each database: a shell context for organisation 1 with a user, employees
// written on the server, `vade` loaded in the register's family-name order without history
// rows, and the card opened through the register's path.

#include "card/card_opening.h"
#include "data/connection.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/workspace.h"
#include "register/employee_record.h"
#include "register/register_card_opening.h"
#include "shell_test_context.h"
#include "test_databases.h"

#include <QDate>
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace card_testing {

class CardTest : public testing_support::OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<testing_support::ShellTestContext>(db());
        t->g.usid = QStringLiteral("kadry");
        t->g.lev = QStringLiteral("3");
        t->ctx.hooks.openCard = card::openCard;
    }

    // An employee of organisation 1 with key `nono` and number `nfam`.
    void addEmployee(qint64 nono, qint64 nfam, const char* family, const char* name, const char* name1,
                     const data::FieldValues& more = {})
    {
        data::FieldValues row = reg::creationTemplate(t->g, reg::RowKind::Employee, nono, nfam, QString());
        row[QStringLiteral("family")] = QString::fromUtf8(family);
        row[QStringLiteral("name")] = QString::fromUtf8(name);
        row[QStringLiteral("name1")] = QString::fromUtf8(name1);
        row[QStringLiteral("dattru")] = QDate(2020, 3, 2);
        for (const auto& [field, value] : more)
            row[field] = value;
        const data::Status s = data::insertRow(db(), data::declaredTable(u"vade"), row);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }
    void addExtraRecord(qint64 nfam, const data::FieldValues& more = {})
    {
        data::FieldValues row{{QStringLiteral("nfam"), nfam}};
        for (const auto& [field, value] : more)
            row[field] = value;
        ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"sotrdop"), row).ok());
    }

    // `vade` as the register shows it: current employees in family-name order.
    void loadRegister()
    {
        ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok());
        data::WorkTable& v = vade();
        v.defineTag(QStringLiteral("fam"), {QStringLiteral("family")});
        v.setOrder(QStringLiteral("fam"));
        v.setFilter([](const data::WorkTable& w, int r) { return !w.valueAt(r, u"his").toBool(); });
    }
    data::WorkTable& vade() { return t->ws.table(u"vade"); }
    int recnoOf(qint64 nfam)
    {
        for (int r : vade().view())
            if (vade().valueAt(r, u"nfam").toLongLong() == nfam)
                return r;
        return 0;
    }

    // Opens the card on employee `nfam` the register's way; `drive` works the open card.
    void openCard(qint64 nfam, bool edit, std::function<void(QDialog&)> drive)
    {
        t->prompter.onForm(std::move(drive));
        ASSERT_TRUE(reg::openEmployeeCard(t->ctx, recnoOf(nfam), edit));
    }

    std::unique_ptr<data::Workspace> serverRows(const char* table, const QString& where, const QVariantList& params)
    {
        auto own = std::make_unique<data::Workspace>();
        data::Connection c = db().connect();
        const data::Status s = data::loadWhere(c, *own, data::declaredTable(QString::fromLatin1(table)), where,
                                               params, QStringLiteral("rows"));
        EXPECT_TRUE(s.ok()) << s.message().toStdString();
        return own;
    }
    int serverCount(const char* table, const QString& where, const QVariantList& params)
    {
        auto own = serverRows(table, where, params);
        return own->isOpen(u"rows") ? own->table(u"rows").viewCount() : -1;
    }

    std::unique_ptr<testing_support::ShellTestContext> t;
};

}  // namespace card_testing
