/*
 * Checks, against real temporary folders, which paths data::unsafeTarget accepts below a program
 * folder and what data::writePrivateFile leaves on disk. Both return a text that is empty on
 * success, so the tests compare it with an empty string and otherwise treat it as the refusal.
 * Each test builds its own Folders, plants symbolic links in it, and reads the outside file back
 * where a write could have reached it.
 */
#include "data/core/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QFile::Permissions permissionsOf(const QString& path)
{
    // Qt also reports the user's own bits apart from the owner's: only the owner's and the
    // others' matter here.
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// A failed ASSERT returns from this helper only, so the calling test runs on with the failure
// recorded.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// The marker for a file that can't be opened keeps it distinct from one that is there but empty.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A program folder with a cache folder, and a file outside it that a planted link points to.
struct Folders {
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    QString home() const { return root.filePath(QStringLiteral("home")); }
    QString in(const QString& relative) const { return QDir(home()).filePath(relative); }
    QString victim() const { return elsewhere.filePath(QStringLiteral("passwd")); }

    // Making fotsot makes home above it too. The folders doks and shabl are left out, so that a
    // test can have the first created by a write and plant the second as a link.
    Folders()
    {
        QDir().mkpath(in(QStringLiteral("fotsot")));
        writeFile(victim(), "outside");
    }
};

TEST(PrivateFiles, TargetsBelowTheProgramFolderWithoutLinks)
{
    Folders f;
    ASSERT_TRUE(QFile::link(f.victim(), f.in(QStringLiteral("fotsot/photo1.jpg"))));
    ASSERT_TRUE(QFile::link(f.elsewhere.path(), f.in(QStringLiteral("shabl"))));
    // The link's target doesn't exist, so QFileInfo::exists() is false for this path although the
    // link is there; a check for existence alone would take the name as free.
    ASSERT_TRUE(QFile::link(f.elsewhere.filePath(QStringLiteral("none")), f.in(QStringLiteral("fotsot/dangling.jpg"))));
    QDir().mkpath(f.in(QStringLiteral("fotsot/folder.jpg")));
    // The user may reach the program folder itself through a link.
    const QString linkedHome = f.root.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(f.home(), linkedHome));

    // QDir::filePath doesn't resolve dots, so "fotsot/../../passwd" arrives as written: up from
    // fotsot to home, then to the folder above it, outside the root.
    const struct {
        const char* name;
        QString root;
        QString file;
        bool safe;
    } cases[] = {
        {"new file in a cache folder", f.home(), f.in(QStringLiteral("fotsot/photo2.jpg")), true},
        {"new file in a folder still to be made", f.home(), f.in(QStringLiteral("doks/medob1.pdf")), true},
        {"file of the program folder", f.home(), f.in(QStringLiteral("sbase.dat")), true},
        {"program folder reached through a link", linkedHome, linkedHome + QStringLiteral("/fotsot/photo2.jpg"), true},
        {"link planted as the file", f.home(), f.in(QStringLiteral("fotsot/photo1.jpg")), false},
        {"dangling link planted as the file", f.home(), f.in(QStringLiteral("fotsot/dangling.jpg")), false},
        {"link planted as the folder", f.home(), f.in(QStringLiteral("shabl/prikaz_t1.odt")), false},
        {"folder in the file's place", f.home(), f.in(QStringLiteral("fotsot/folder.jpg")), false},
        {"outside the program folder", f.home(), f.in(QStringLiteral("fotsot/../../passwd")), false},
        {"the program folder itself", f.home(), f.home(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::unsafeTarget(c.root, c.file).isEmpty(), c.safe)
            << c.name << ": " << data::unsafeTarget(c.root, c.file).toStdString();
}

TEST(PrivateFiles, WritesAreOwnerOnlyAndNeverGoThroughALink)
{
    Folders f;
    const QString fresh = f.in(QStringLiteral("doks/medob1.pdf"));
    ASSERT_EQ(data::writePrivateFile(f.home(), fresh, "scan"), QString());
    EXPECT_EQ(readFile(fresh), QByteArray("scan"));
    EXPECT_EQ(permissionsOf(fresh), ownerOnly);
    // The write made this folder itself; the owner's execute bit is what lets the owner enter it.
    EXPECT_EQ(permissionsOf(f.in(QStringLiteral("doks"))), ownerOnly | QFile::ExeOwner);

    // A file others could read is tightened when the program writes it again.
    const QString older = f.in(QStringLiteral("fotsot/photo1.jpg"));
    writeFile(older, "old");
    ASSERT_TRUE(QFile::setPermissions(older, ownerOnly | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_EQ(data::writePrivateFile(f.home(), older, "new"), QString());
    EXPECT_EQ(readFile(older), QByteArray("new"));
    EXPECT_EQ(permissionsOf(older), ownerOnly);

    const QString planted = f.in(QStringLiteral("fotsot/photo2.jpg"));
    ASSERT_TRUE(QFile::link(f.victim(), planted));
    ASSERT_TRUE(QFile::link(f.elsewhere.path(), f.in(QStringLiteral("shabl"))));
    // The two targets reach the same outside file, one through a link in the file's place, the
    // other through a linked folder, so reading that one file back covers both.
    for (const QString& target : {planted, f.in(QStringLiteral("shabl/passwd"))}) {
        EXPECT_FALSE(data::writePrivateFile(f.home(), target, "overwritten").isEmpty()) << target.toStdString();
        EXPECT_EQ(readFile(f.victim()), QByteArray("outside")) << target.toStdString();
    }
    EXPECT_TRUE(QFileInfo(planted).isSymLink()) << "a refused write leaves what is there";
}

}  // namespace
