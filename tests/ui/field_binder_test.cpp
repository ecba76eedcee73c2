#include "ui/field_binder.h"

#include "data/connection.h"
#include "data/error_handler.h"
#include "data/loaders.h"
#include "data/schema_update.h"
#include "data/statements.h"
#include "data/workspace.h"

#include "test_databases.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::ScratchDatabase;

struct BoundSettings {
    ScratchDatabase scratch{ScratchDatabase::Kind::Sqlite};
    QTemporaryDir logDir;
    QStringList reported;
    data::ErrorHandler errors{QDir(logDir.path()).filePath(QStringLiteral("err.log")),
                              [this](const QString& m) { reported << m; }};
    data::Workspace ws;
    QCheckBox splashOff;
    QLineEdit grif;
    std::unique_ptr<ui::FieldBinder> binder;

    BoundSettings()
    {
        EXPECT_TRUE(data::obnovlenie(scratch.db()).ok());
        EXPECT_TRUE(data::zapros(scratch.db(), ws, u"nast").ok());
        binder = std::make_unique<ui::FieldBinder>(scratch.db(), errors, *data::findTable(u"nast"),
                                                      ws.table(u"nast"));
        binder->bindCheck(&splashOff, QStringLiteral("kl"));
        binder->bindText(&grif, QStringLiteral("grif"));
        binder->setRecord(1);
    }

    QVariant onServer(const char* field)
    {
        data::Workspace fresh;
        if (!data::zapros(scratch.db(), fresh, u"nast").ok())
            return QStringLiteral("<unreadable>");
        return fresh.table(u"nast").valueAt(1, QString::fromLatin1(field));
    }
};

TEST(FieldBinder, ARefusedWriteIsReportedAndTheBoxShowsTheStoredValueAgain)
{
    BoundSettings b;
    data::Connection c = b.scratch.db().connect();
    ASSERT_TRUE(data::exec(c, QStringLiteral("test"), QStringLiteral("DROP TABLE \"nast\"")).ok());

    b.splashOff.click();
    EXPECT_FALSE(b.splashOff.isChecked());
    EXPECT_FALSE(b.ws.table(u"nast").valueAt(1, u"kl").toBool()) << "the working table follows only the server";
    ASSERT_EQ(b.reported.size(), 1);
    EXPECT_TRUE(b.reported.first().contains(QStringLiteral("nast"))) << b.reported.first().toStdString();
}

TEST(FieldBinder, FlushWritesWhatWasTypedButNeverLeft)
{
    BoundSettings b;
    b.grif.insert(QStringLiteral("  Утверждаю  "));
    b.binder->flush();
    EXPECT_EQ(b.onServer("grif"), QStringLiteral("Утверждаю"));
    EXPECT_EQ(b.grif.text(), QStringLiteral("Утверждаю"));

    b.splashOff.click();
    EXPECT_EQ(b.onServer("kl"), true) << "a check box is written as soon as it is switched";
    EXPECT_TRUE(b.reported.isEmpty());
}

}  // namespace
