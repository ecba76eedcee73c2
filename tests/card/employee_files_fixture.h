#pragma once

// The photo and attachment tests: two employees (numbers 12 and 13) on the server with
// their file rows, `vade` loaded, a card session on the first of them in a window of its
// own, and what the program would hand to the desktop or start recorded instead.

#include "card/card_session.h"
#include "card/stored_file_opener.h"
#include "card_fixture.h"
#include "data/rows/file_store.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace card_testing {

class EmployeeFilesTest : public EmployeeCardTest {
protected:
    void SetUp() override
    {
        EmployeeCardTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto& [nono, nfam] : {std::pair{1, 12}, std::pair{2, 13}}) {
            const QString family = nfam == 12 ? QStringLiteral("Иванов") : QStringLiteral("Петров");
            addEmployeeRow(nono, nfam, QString(), {{QStringLiteral("family"), family}});
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"filesotr"), {{QStringLiteral("nom"), nfam}}).ok());
        }
        load({u"vade", u"sotrdop"});
        if (HasFatalFailure())
            return;
        t->g.nomrec = recnoOf(12);
        session = std::make_unique<card::CardSession>(t->ctx, card::CardMode::Edit);
        session->setWindow(&window);

        saved = card::fileHandoff();
        card::fileHandoff() = {
            [this](const QUrl& url) {
                opened << url.toLocalFile();
                return true;
            },
            [this](const QString& program, const QStringList& arguments, const QString& workingFolder) {
                started << (QStringList{program} + arguments).join(QLatin1Char('|'));
                workingFolders << workingFolder;
                return true;
            },
        };
    }
    void TearDown() override
    {
        if (t)
            card::fileHandoff() = saved;
        EmployeeCardTest::TearDown();
    }

    QString home() const { return t->home.path(); }
    QString inHome(const QString& relative) const { return QDir(home()).filePath(relative); }

    // A picture file outside the program folder.
    QString picture(const QString& name, Qt::GlobalColor colour = Qt::red)
    {
        QImage image(40, 50, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = QDir(elsewhere.path()).filePath(name);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The employee's value of `field` on the server.
    QVariant serverValue(qint64 nfam, const char* field)
    {
        const QVariantList numbers = t->column("vade", "nfam", "nono");
        const QVariantList values = t->column("vade", field, "nono");
        for (int i = 0; i < numbers.size(); ++i)
            if (numbers[i].toLongLong() == nfam)
                return values[i];
        return QStringLiteral("<no row>");
    }
    int storedRows(const char* table) { return static_cast<int>(t->column(table, "name").size()); }

    std::unique_ptr<card::CardSession> session;
    QWidget window;
    QTemporaryDir elsewhere;
    card::FileHandoff saved;
    QStringList opened;   // files and folders handed to the desktop
    QStringList started;  // program|argument… of every program started
    QStringList workingFolders;
};

}  // namespace card_testing
