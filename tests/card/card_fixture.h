#pragma once

// The card tests on each database: employees of organisation 1 written on the server, the
// card's working tables loaded and `nomrec` on the employee the card shows, and the card
// opened either the register's way or as a session of its own.

#include "card/card_opening.h"
#include "card/card_session.h"
#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "documents/engine/document_file.h"
#include "form_driving.h"
#include "register/card_programs.h"
#include "register/creation_template.h"
#include "register/register_card_opening.h"
#include "shell_database_test.h"
#include "staff/employee_record.h"

#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace card_testing {

// What every card test does with its employees: their rows written, the tables loaded.
class EmployeeCardTest : public testing_support::ShellDatabaseTest {
protected:
    // The register's forms the card opens (directories, their case forms, the dismissal),
    // wired as the application wires them.
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        reg::provideCardPrograms(t->ctx.hooks);
    }
    // An employee row with key `nono` and number `nfam`: the creation template, `values`
    // over it.
    void addEmployeeRow(qint64 nono, qint64 nfam, const QString& tn, const data::FieldValues& values)
    {
        data::FieldValues row = reg::creationTemplate(t->g, reg::RowKind::Employee, nono, nfam, tn);
        for (const auto& [field, value] : values)
            row[field] = value;
        const data::Status s = data::insertRow(db(), data::declaredTable(u"vade"), row);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }
    void addExtraRecord(qint64 nfam, const data::FieldValues& more = {})
    {
        data::FieldValues row{{QStringLiteral("nfam"), nfam}};
        for (const auto& [field, value] : more)
            row[field] = value;
        const data::Status s = data::insertRow(db(), data::declaredTable(u"sotrdop"), row);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }
    void load(std::initializer_list<const char16_t*> tables)
    {
        for (const char16_t* table : tables) {
            const QString name = QString::fromUtf16(table);
            ASSERT_TRUE(data::zapros(db(), t->ws, name).ok()) << name.toStdString();
        }
    }

    // The record of employee `nfam` among the rows `vade` shows; 0 when it shows none.
    int recnoOf(qint64 nfam)
    {
        for (int r : vade().view())
            if (vade().valueAt(r, u"nfam").toLongLong() == nfam)
                return r;
        return 0;
    }
};

// The card opened the register's way on employees the test adds.
class CardTest : public EmployeeCardTest {
protected:
    void SetUp() override
    {
        EmployeeCardTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        signInAsOfficer();
        t->ctx.hooks.openCard = card::openCard;
    }

    // An employee of organisation 1 hired on 02.03.2020.
    void addEmployee(qint64 nono, qint64 nfam, const char* family, const char* name, const char* name1,
                     const data::FieldValues& more = {})
    {
        data::FieldValues row{{QStringLiteral("family"), QString::fromUtf8(family)},
                              {QStringLiteral("name"), QString::fromUtf8(name)},
                              {QStringLiteral("name1"), QString::fromUtf8(name1)},
                              {QStringLiteral("dattru"), QDate(2020, 3, 2)}};
        for (const auto& [field, value] : more)
            row[field] = value;
        addEmployeeRow(nono, nfam, QString(), row);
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

    // Opens the card on employee `nfam` the register's way, laid out for `variant`; `drive`
    // works the open card.
    void openCard(qint64 nfam, bool edit, std::function<void(QDialog&)> drive,
                  shell::FormVariant variant = shell::FormVariant::Plain)
    {
        t->prompter.onForm(std::move(drive));
        ASSERT_TRUE(reg::openEmployeeCard(t->ctx, recnoOf(nfam), edit, variant));
    }

    // An edit card's session on employee `nfam` with the card's tables as the register
    // leaves them and `tables` loaded besides.
    std::unique_ptr<card::CardSession> editCardOn(qint64 nfam, std::initializer_list<const char16_t*> tables,
                                                  shell::FormVariant variant = shell::FormVariant::Plain)
    {
        loadRegister();
        for (const char16_t* table : tables)
            EXPECT_TRUE(data::zapros(db(), t->ws, QString::fromUtf16(table)).ok());
        t->g.nomrec = recnoOf(nfam);
        EXPECT_GT(t->g.nomrec, 0);
        return std::make_unique<card::CardSession>(t->ctx, card::CardMode::Edit, variant);
    }
};

// A card whose documents are made from the templates: what would be opened for the user
// is recorded instead.
class CardDocumentsTest : public CardTest {
protected:
    void SetUp() override
    {
        CardTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
        t->g.pripri = 1;
        t->g.oof = 1;
    }
    void TearDown() override
    {
        documents::engine::setDocumentOpener(nullptr);
        CardTest::TearDown();
    }

    QStringList opened;
};

constexpr qint64 employeeKey = 10;    // `nono` of the one employee
constexpr qint64 employeeNumber = 7;  // his `nfam`

// One employee with his additional record, and his two server rows.
class OneEmployeeTest : public EmployeeCardTest {
protected:
    void addTheEmployee(const QString& tn, const data::FieldValues& values)
    {
        addEmployeeRow(employeeKey, employeeNumber, tn, values);
        addExtraRecord(employeeNumber);
    }
    // Loads `tables` and stands `vade` and `sotrdop` on the employee.
    void standOnTheEmployee(std::initializer_list<const char16_t*> tables)
    {
        load(tables);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(vade().locate(
            [](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == employeeKey; }));
        t->g.nomrec = vade().recno();
        ASSERT_TRUE(t->ws.table(u"sotrdop").locate([](const data::WorkTable& s, int r) {
            return s.valueAt(r, u"nfam").toLongLong() == employeeNumber;
        }));
    }

    using ShellDatabaseTest::server;
    // One field of the employee's server row of `table`: "vade" by `nono`, "sotrdop" by `nfam`.
    QVariant server(const char* table, const char* field)
    {
        return isExtra(table) ? server(table, "nfam", employeeNumber, field)
                              : server(table, "nono", employeeKey, field);
    }
    QVariant serverVade(const char* field) { return server("vade", field); }
    QVariant serverExtra(const char* field) { return server("sotrdop", field); }
    // Several fields of the employee's server row of `table`, read in one statement.
    std::map<std::string, QVariant> server(const char* table, std::span<const char* const> fields)
    {
        auto own = isExtra(table) ? serverRows(table, QStringLiteral("\"nfam\" = ?"), {employeeNumber})
                                  : serverRows(table, QStringLiteral("\"nono\" = ?"), {employeeKey});
        std::map<std::string, QVariant> out;
        if (!own->isOpen(u"rows"))
            return out;
        data::WorkTable& rows = own->table(u"rows");
        rows.first();
        for (const char* field : fields)
            out[field] = rows.eof() ? QVariant(QStringLiteral("<no row>")) : rows.value(QString::fromLatin1(field));
        return out;
    }

    // Another workstation's change of the employee's server row, unseen by the card: `vade`
    // by field name in its value forms, the additional record by column and employee number.
    void changeElsewhere(const char* table, const char* field, const QVariant& value)
    {
        if (isExtra(table)) {
            run(QStringLiteral("UPDATE \"sotrdop\" SET \"%1\" = ? WHERE \"nfam\" = ?").arg(QString::fromLatin1(field)),
                {value, employeeNumber});
            return;
        }
        const data::Status s = data::updateRow(db(), data::declaredTable(QString::fromLatin1(table)), employeeKey,
                                               {{QString::fromLatin1(field), value}});
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

private:
    static bool isExtra(const char* table) { return QByteArrayView(table) == "sotrdop"; }
};

// A page of the card built on a session of its own: the employee a woman with a maiden
// name and a department code in `nspod`.
class CardPageTest : public OneEmployeeTest {
protected:
    void SetUp() override
    {
        OneEmployeeTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t->g.usid = QStringLiteral("KADRY");
        t->g.podrosos = 1;
        addTheEmployee(QStringLiteral("15"), employeeValues());
        if (HasFatalFailure())
            return;
        standOnTheEmployee({u"vade", u"sotrdop", u"kff"});
    }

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

    std::unique_ptr<card::CardSession> session(card::CardMode mode)
    {
        return std::make_unique<card::CardSession>(t->ctx, mode);
    }
};

// A page of class `Page` on the edit card's session, its boxes found by name.
template <class Page>
class PageOnEditCard : public CardPageTest {
protected:
    void SetUp() override
    {
        CardPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        s = session(card::CardMode::Edit);
        page = std::make_unique<Page>(*s);
    }
    QLineEdit* box(const char* name) { return testing_support::child<QLineEdit>(*page, name); }

    std::unique_ptr<card::CardSession> s;
    std::unique_ptr<Page> page;
};

// A page test that writes its employee itself (`addEmployee`) before the session is made.
class EmployeePageTest : public OneEmployeeTest {
protected:
    // Орлова Нина Павловна with `values` over her, written to the server and loaded.
    void addEmployee(const data::FieldValues& values = {})
    {
        data::FieldValues row{{QStringLiteral("family"), QStringLiteral("Орлова")},
                              {QStringLiteral("name"), QStringLiteral("Нина")},
                              {QStringLiteral("name1"), QStringLiteral("Павловна")}};
        for (const auto& [field, value] : values)
            row[field] = value;
        addTheEmployee(QStringLiteral("5"), row);
        if (HasFatalFailure())
            return;
        standOnTheEmployee({u"vade", u"sotrdop", u"namnad", u"dop2"});
    }

    card::CardSession& session(card::CardMode mode)
    {
        session_ = std::make_unique<card::CardSession>(t->ctx, mode);
        return *session_;
    }

private:
    std::unique_ptr<card::CardSession> session_;
};

// An edit card standing on the employee, for the card's dialogs and pickers, in the
// program's Russian locale ("1 000,00" in number boxes).
class EditCardTest : public OneEmployeeTest {
protected:
    void SetUp() override
    {
        OneEmployeeTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        localeSet_ = true;
        addTheEmployee(QStringLiteral("15"), employee());
        if (HasFatalFailure())
            return;
        openCard(card::CardMode::Edit);
    }
    void TearDown() override
    {
        session.reset();
        if (localeSet_)
            QLocale::setDefault(before_);
        OneEmployeeTest::TearDown();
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
        standOnTheEmployee({u"vade", u"sotrdop"});
        if (HasFatalFailure())
            return;
        session = std::make_unique<card::CardSession>(t->ctx, mode);
    }

    std::unique_ptr<card::CardSession> session;

private:
    QLocale before_;
    bool localeSet_ = false;
};

}  // namespace card_testing
