#include "data/rows/statements.h"
#include "form_driving.h"
#include "mail/mail_archive_form.h"
#include "mail/mail_form.h"
#include "mail/mail_message.h"
#include "mail/mail_recipients.h"
#include "mail/mail_sending.h"
#include "shell/globals.h"
#include "shell/mail_password.h"
#include "shell_database_test.h"
#include "smtp_stand_in.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::child;
using testing_support::SmtpStandIn;

// The header `name` of a message as sent, folded lines joined.
QByteArray header(const QByteArray& data, const QByteArray& name)
{
    // The search stops at the first empty line, so a body line that looks like a header is not
    // taken for one.
    const QByteArray head = data.left(data.indexOf("\r\n\r\n"));
    QByteArray value;
    bool inside = false;
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        // A line that starts with a blank or a tab continues the header above it. It is joined
        // with one space, so a subject folded into two encoded words comes back as "word1 word2",
        // which decodedWords can split again.
        if (inside && (l.startsWith(' ') || l.startsWith('\t'))) {
            value += " " + l.trimmed();
            continue;
        }
        // The colon is part of the comparison, so "To" does not match a longer name that begins
        // the same way. Case is ignored. A header that occurs twice gives its last value, and an
        // absent one gives an empty value.
        inside = l.toLower().startsWith(name.toLower() + ':');
        if (inside)
            value = l.mid(name.size() + 1).trimmed();
    }
    return value;
}

// The bytes of all encoded words are joined before they are read as UTF-8, so a letter split
// between two words survives. The prefix is 10 characters long and the suffix 2, hence the 12.
// Words not encoded this way are skipped, so a subject sent as plain text would come back empty.
QString decodedWords(const QByteArray& value)
{
    QByteArray utf8;
    for (const QByteArray& word : value.split(' ')) {
        if (word.startsWith("=?UTF-8?B?") && word.endsWith("?="))
            utf8 += QByteArray::fromBase64(word.mid(10, word.size() - 12));
    }
    return QString::fromUtf8(utf8);
}

// Works for a message with a single base64 body: everything after the empty line is taken, its
// line breaks are removed and the rest is decoded.
QString bodyText(const QByteArray& data)
{
    return QString::fromUtf8(QByteArray::fromBase64(data.mid(data.indexOf("\r\n\r\n") + 4).replace("\r\n", "")));
}

// The whole string must be one address, with no display name, angle brackets, list or blanks. The
// line break matters most: if it passed, the text after it would become a header line of its own.
// A domain without a dot, as in "a@b", is accepted.
TEST(MailAddress, OnlyOneBareAddressPasses)
{
    const struct {
        const char* address;
        bool ok;
    } cases[] = {
        {"ivanov@example.ru", true},
        {"anna.petrova+hr@mail.example.org", true},
        {"a@b", true},
        {"", false},
        {"ivanov", false},
        {"ivanov@", false},
        {"@example.ru", false},
        {"ivanov@example.ru\r\nBcc: all@example.ru", false},
        {"ivanov@example.ru, petrov@example.ru", false},
        {"<ivanov@example.ru>", false},
        {"Иван Иванов <ivanov@example.ru>", false},
        {"ivan ov@example.ru", false},
        {"ivanov@exa_mple.ru", false},
        {"ivanov..x@example.ru", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mail::isMailAddress(QString::fromUtf8(c.address)), c.ok) << c.address;
}

TEST(MailAddress, TheFirstWellFormedAddressOfAFieldIsTaken)
{
    EXPECT_EQ(mail::firstMailAddress(QStringLiteral("  ivanov@example.ru ")), QStringLiteral("ivanov@example.ru"));
    EXPECT_EQ(mail::firstMailAddress(QStringLiteral("нет; ivanov@example.ru, i@home.ru")),
              QStringLiteral("ivanov@example.ru"));
    EXPECT_EQ(mail::firstMailAddress(QStringLiteral("ivanov@example.ru\nBcc: x@y.ru")),
              QStringLiteral("ivanov@example.ru"));
    EXPECT_EQ(mail::firstMailAddress(QStringLiteral("не указан")), QString());
}

TEST(MimeMessage, SubjectAndTextComeBackAsTyped)
{
    // A short subject, one too long for a single header line, one with a character that takes four
    // bytes in UTF-8, and an empty one.
    const QString subjects[] = {
        QStringLiteral("Отпуск"),
        QStringLiteral("График отпусков на 2027 год: ознакомьтесь и подпишите до 15 января, пожалуйста"),
        QStringLiteral("Smile 😀 и ещё"),
        QString(),
    };
    for (const QString& subject : subjects) {
        mail::MailMessage m;
        m.from = QStringLiteral("kadry@example.ru");
        m.to = {QStringLiteral("a@example.ru")};
        m.subject = subject;
        // A bare line feed and a CR LF pair are mixed on purpose: both must arrive as CR LF, and
        // the pair must not be doubled.
        m.text = QStringLiteral("Уважаемые коллеги!\nСтрока вторая.\r\nТретья.");
        const QByteArray data = mail::mimeMessage(m, QDateTime(QDate(2026, 12, 28), QTime(10, 5, 7)));
        EXPECT_EQ(decodedWords(header(data, "Subject")), subject);
        EXPECT_EQ(bodyText(data), QStringLiteral("Уважаемые коллеги!\r\nСтрока вторая.\r\nТретья."));
        // The comparison stops before the zone offset, which depends on the machine. The day and
        // month names must be English whatever the locale.
        EXPECT_TRUE(header(data, "Date").startsWith("Mon, 28 Dec 2026 10:05:07 ")) << header(data, "Date").constData();
        // Splitting at the line feed leaves the CR on each line, so a full base64 line of 76
        // characters measures 77 here and passes.
        for (const QByteArray& line : data.split('\n'))
            EXPECT_LE(line.size(), 78) << "a line longer than SMTP allows: " << line.constData();
    }
}

// The To header carries an empty group in place of the addresses. The real recipients are still
// given to the server in the SMTP dialogue, which the first Mailing test checks.
TEST(MimeMessage, AMailingShowsNobodyTheOtherAddresses)
{
    mail::MailMessage m;
    m.from = QStringLiteral("kadry@example.ru");
    m.to = {QStringLiteral("a@example.ru"), QStringLiteral("b@example.ru")};
    m.showRecipients = false;
    const QByteArray data = mail::mimeMessage(m, QDateTime::currentDateTime());
    EXPECT_EQ(header(data, "To"), QByteArray("undisclosed-recipients:;"));
    for (const char* name : {"Cc", "Bcc", "Reply-To"})
        EXPECT_TRUE(header(data, name).isEmpty()) << name;
}

// The organisation's staff: three who can be written to, and four who cannot.
class Mailing : public testing_support::ShellDatabaseTest {
protected:
    // A skip or a fatal failure in the base SetUp only leaves that function, so it has to be
    // checked here before the database is used.
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        signInAsOfficer();
        t->g.emella = QStringLiteral("kadry@example.ru");
        t->g.smtpss = server.server();
        employee(1, "Иванов", "ivanov@example.ru", "Бухгалтерия");
        // Two addresses in one field: only the first one gets the letter.
        employee(2, "Петрова", "petrova@example.ru; p@home.ru", "Склад");
        employee(3, "Сидоров", "sidorov@example.ru", "Бухгалтерия");
        // Each of these four is left out for a different reason: no address, a dismissal date,
        // another nfil, and a row marked as his.
        employee(4, "Безадреса", "", "Склад");
        employee(5, "Уволенный", "fired@example.ru", "Склад", "1", QDate(2025, 1, 10));
        employee(6, "Чужой", "other@example.ru", "Склад", "2");
        employee(7, "Снимок", "snapshot@example.ru", "Склад", "1", {}, true);
    }

    // Inserts one row into vade through a connection of its own. The first name and patronymic are
    // the same for everybody, which is why the expected recipients all end in "А. И.". The
    // defaults describe a current employee, so a call names only what differs.
    void employee(int nfam, const char* family, const char* email, const char* department,
                  const char* nfil = "1", const QDate& dismissed = {}, bool history = false)
    {
        data::Connection c = db().connect();
        const data::Status s = data::insertRow(
            c, data::declaredTable(u"vade"),
            {{QStringLiteral("nono"), nfam}, {QStringLiteral("nfam"), nfam},
             {QStringLiteral("family"), QString::fromUtf8(family)}, {QStringLiteral("name"), QStringLiteral("Анна")},
             {QStringLiteral("name1"), QStringLiteral("Ивановна")}, {QStringLiteral("email"), QString::fromUtf8(email)},
             {QStringLiteral("spod"), QString::fromUtf8(department)}, {QStringLiteral("nfil"), QString::fromUtf8(nfil)},
             {QStringLiteral("duvol"), dismissed}, {QStringLiteral("his"), history}});
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    // Fills the mailing form and presses "Отправить"; the confirmation is answered Yes.
    void sendFromTheForm(const std::function<void(QDialog&)>& choose = {})
    {
        t->prompter.answer(true);
        // The handler runs while openMailing shows the form. The choice of recipients comes first,
        // then the texts and the button. Without a choice the form keeps its initial one, which is
        // everybody with an address.
        t->prompter.onForm([choose](QDialog& form) {
            if (choose)
                choose(form);
            child<QLineEdit>(form, "Text1")->setText(QStringLiteral("График отпусков"));
            child<QPlainTextEdit>(form, "Edit1")->setPlainText(QStringLiteral("Ознакомьтесь, пожалуйста."));
            child<QPushButton>(form, "Command1")->click();
        });
        mail::openMailing(t->ctx);
    }

    // Reads the whole archive, so an unwanted row would show up as well. The caller must keep the
    // returned workspace for as long as it uses the table inside it.
    std::unique_ptr<data::Workspace> archive() { return serverRows("mailarh", QStringLiteral("1 = 1"), {}); }

    SmtpStandIn server;
};

// By default three people share one message: the server sees one letter with three recipients, and
// the archive gets one row for it.
TEST_P(Mailing, OneLetterToEveryWorkingEmployeeWithAnAddressIsSentAndArchived)
{
    sendFromTheForm();

    const auto messages = server.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].from, QStringLiteral("kadry@example.ru"));
    EXPECT_EQ(messages[0].recipients, (QStringList{QStringLiteral("ivanov@example.ru"),
                                                    QStringLiteral("petrova@example.ru"),
                                                    QStringLiteral("sidorov@example.ru")}));
    EXPECT_EQ(header(messages[0].data, "To"), QByteArray("undisclosed-recipients:;"));
    EXPECT_EQ(decodedWords(header(messages[0].data, "Subject")), QStringLiteral("График отпусков"));
    EXPECT_EQ(bodyText(messages[0].data), QStringLiteral("Ознакомьтесь, пожалуйста."));
    EXPECT_EQ(t->prompter.shown.last(), QStringLiteral("Сообщение отправлено"));

    auto rows = archive();
    data::WorkTable& a = rows->table(u"rows");
    ASSERT_EQ(a.viewCount(), 1);
    a.first();
    // The archive keeps the names and addresses that the letter itself hides from its readers.
    EXPECT_EQ(a.text(u"komu"), QStringLiteral("Иванов А. И. <ivanov@example.ru>, Петрова А. И. <petrova@example.ru>, "
                                              "Сидоров А. И. <sidorov@example.ru>"));
    EXPECT_EQ(a.text(u"tema"), QStringLiteral("График отпусков"));
    EXPECT_EQ(a.text(u"tekst"), QStringLiteral("Ознакомьтесь, пожалуйста."));
    EXPECT_EQ(a.text(u"usr"), QStringLiteral("kadry"));
    EXPECT_EQ(a.text(u"nfil"), QStringLiteral("1"));
    // A letter shared by several people belongs to no single employee, so its nn is 0.
    EXPECT_EQ(a.value(u"nn").toLongLong(), 0);
    EXPECT_TRUE(a.logical(u"kl"));
    EXPECT_EQ(a.text(u"rez"), QStringLiteral("отправлено"));
}

TEST_P(Mailing, ARefusedRecipientIsArchivedAsFailedAndReported)
{
    t->g.poemella = true;  // each a letter of their own
    server.refuseRecipient(QStringLiteral("petrova@example.ru"));
    sendFromTheForm();

    // The refusal of the second letter does not stop the third: two of the three arrive.
    EXPECT_EQ(server.messages().size(), 2u);
    ASSERT_FALSE(t->prompter.errors.isEmpty());
    EXPECT_TRUE(t->prompter.errors.last().startsWith(QStringLiteral("Отправлено сообщений: 2 из 3.\nПричина: ")))
        << t->prompter.errors.last().toStdString();
    // 550 is the SMTP reply for a mailbox that is not available. The server's own answer must
    // reach both the user and the archive.
    EXPECT_TRUE(t->prompter.errors.last().contains(QStringLiteral("550")));

    auto rows = archive();
    data::WorkTable& a = rows->table(u"rows");
    ASSERT_EQ(a.viewCount(), 3);
    int failed = 0;
    // The failed row is looked up by its kl mark, so the test does not depend on the order in
    // which the archive is read.
    for (int recno : a.view()) {
        if (a.valueAt(recno, u"kl").toBool())
            continue;
        ++failed;
        EXPECT_EQ(a.valueAt(recno, u"komu").toString(), QStringLiteral("Петрова А. И. <petrova@example.ru>"));
        EXPECT_TRUE(a.valueAt(recno, u"rez").toString().contains(QStringLiteral("550")));
    }
    EXPECT_EQ(failed, 1);
}

TEST_P(Mailing, ADepartmentOrTheTickedEmployeesOnly)
{
    sendFromTheForm([](QDialog& form) {
        auto* departments = child<QComboBox>(form, "Combo1");
        departments->setCurrentIndex(departments->findText(QStringLiteral("Склад")));
    });
    ASSERT_EQ(server.messages().size(), 1u);
    EXPECT_EQ(server.messages()[0].recipients, QStringList{QStringLiteral("petrova@example.ru")});

    // The ticks alone must switch the form from everybody to the chosen employees, since no radio
    // button is pressed here. Rows 0 and 2 are Иванов and Сидоров, with Петрова between them.
    sendFromTheForm([](QDialog& form) {
        auto* list = child<QListWidget>(form, "List1");
        list->item(0)->setCheckState(Qt::Checked);
        list->item(2)->setCheckState(Qt::Checked);
    });
    ASSERT_EQ(server.messages().size(), 2u);
    EXPECT_EQ(server.messages()[1].recipients,
              (QStringList{QStringLiteral("ivanov@example.ru"), QStringLiteral("sidorov@example.ru")}));
}

TEST_P(Mailing, NothingIsSentWithoutRecipientsTextOrServer)
{
    // Nobody ticked.
    t->prompter.onForm([](QDialog& form) {
        // Switches to the ticked employees while nobody is ticked, which leaves the mailing
        // without recipients although a subject is given.
        child<QRadioButton>(form, "Option3")->click();
        child<QLineEdit>(form, "Text1")->setText(QStringLiteral("Тема"));
        child<QPushButton>(form, "Command1")->click();
        // The refusal leaves the form open, so what the user has typed is not lost.
        EXPECT_TRUE(form.isVisible());
    });
    mail::openMailing(t->ctx);
    EXPECT_EQ(t->prompter.shown.last(), QStringLiteral("Не выбран ни один получатель"));

    // Neither subject nor text.
    t->prompter.onForm([](QDialog& form) { child<QPushButton>(form, "Command1")->click(); });
    mail::openMailing(t->ctx);
    EXPECT_EQ(t->prompter.shown.last(), QStringLiteral("Напишите тему или текст сообщения"));

    // The subject is filled in this time and the recipients keep their initial choice, so the
    // missing server is the only reason left to refuse.
    t->g.smtpss.clear();
    t->prompter.onForm([](QDialog& form) {
        child<QLineEdit>(form, "Text1")->setText(QStringLiteral("Тема"));
        child<QPushButton>(form, "Command1")->click();
    });
    mail::openMailing(t->ctx);
    EXPECT_TRUE(t->prompter.errors.last().startsWith(QStringLiteral("Не указан сервер исходящей почты")));

    // Covers all three attempts: a mailing refused before sending leaves no row in the archive,
    // not even a failed one.
    EXPECT_TRUE(server.messages().empty());
    EXPECT_EQ(archive()->table(u"rows").viewCount(), 0);
}

TEST_P(Mailing, TheServerLoginIsTheSenderWithThisWorkstationsPassword)
{
    SmtpStandIn guarded(QStringLiteral("kadry@example.ru"), QStringLiteral("секрет"));
    t->g.smtpss = guarded.server();
    t->g.autentif = 1;
    mail::MailJob job;
    job.recipients = {{1, QStringLiteral("Иванов А. И."), {}, QStringLiteral("ivanov@example.ru")}};
    job.subject = QStringLiteral("Тема");

    const mail::MailingResult wrong =
        mail::sendMailing(t->ctx, job, mail::mailAccount(t->g, QStringLiteral("не тот")));
    EXPECT_EQ(wrong.sent, 0);
    // 535 is the SMTP reply for a failed login. The text is meant for the user, so the password
    // that was tried must not appear in it.
    EXPECT_TRUE(wrong.firstError.contains(QStringLiteral("535"))) << wrong.firstError.toStdString();
    EXPECT_FALSE(wrong.firstError.contains(QStringLiteral("не тот")));

    const mail::MailingResult right = mail::sendMailing(t->ctx, job, mail::mailAccount(t->g, QStringLiteral("секрет")));
    EXPECT_EQ(right.sent, 1);
    ASSERT_EQ(guarded.messages().size(), 1u);
    EXPECT_EQ(guarded.messages()[0].user, QStringLiteral("kadry@example.ru"));
}

// A server elsewhere that does not offer STARTTLS gets no password when SSL is off: the
// user is told why and how to switch the protection on, and nothing is sent.
TEST_P(Mailing, APasswordNeverCrossesTheNetworkInClear)
{
    SmtpStandIn elsewhere(QStringLiteral("kadry@example.ru"), QStringLiteral("секрет"), "127.0.0.2");
    t->g.smtpss = elsewhere.server();
    t->g.usessl = 0;
    t->g.autentif = 1;
    mail::MailJob job;
    job.recipients = {{1, QStringLiteral("Иванов А. И."), {}, QStringLiteral("ivanov@example.ru")}};
    job.subject = QStringLiteral("Тема");

    const mail::MailingResult result = mail::sendMailing(t->ctx, job, mail::mailAccount(t->g, QStringLiteral("секрет")));
    EXPECT_EQ(result.sent, 0);
    // A count of zero sent would also result if the password had gone out and the server had then
    // refused. Only this check tells the two apart.
    EXPECT_FALSE(elsewhere.sawLogin());
    EXPECT_TRUE(elsewhere.messages().empty());
    EXPECT_TRUE(result.firstError.contains(QStringLiteral("STARTTLS"))) << result.firstError.toStdString();
    EXPECT_TRUE(result.firstError.contains(QStringLiteral("«Защищённое соединение (SSL)»")))
        << result.firstError.toStdString();
}

// A server that takes the message and then falls silent holds the program no longer than
// the mailing's limit; the archive says the message went unconfirmed.
TEST_P(Mailing, ASilentServerIsGivenUpAtTheLimitAndTheArchiveSaysSo)
{
    server.goSilentAfterData();
    mail::MailJob job;
    job.recipients = {{1, QStringLiteral("Иванов А. И."), {}, QStringLiteral("ivanov@example.ru")}};
    job.subject = QStringLiteral("Тема");
    mail::MailingLimits limits;
    // The same 2 appears in the archived text below, "за 2 с", so the two must be changed
    // together.
    limits.totalSeconds = 2;
    QElapsedTimer clock;
    clock.start();
    const mail::MailingResult result =
        mail::sendMailing(t->ctx, job, mail::mailAccount(t->g, QString()), {}, limits);
    // The bound of 30 seconds lies far above the limit of 2, to allow for a slow machine, and well
    // below the minute that would pass if the limit were ignored.
    EXPECT_LT(clock.elapsed(), 30000) << "the account's own limit is a minute";
    // The server has the message but never confirmed it, so it counts as not sent and the archive
    // says that its receipt is unknown.
    EXPECT_EQ(result.sent, 0);
    EXPECT_EQ(server.messages().size(), 1u);

    auto rows = archive();
    data::WorkTable& a = rows->table(u"rows");
    ASSERT_EQ(a.viewCount(), 1);
    a.first();
    EXPECT_FALSE(a.logical(u"kl"));
    EXPECT_EQ(a.text(u"rez"), QStringLiteral("почтовый сервер не ответил за 2 с после передачи сообщения: получено ли "
                                             "оно, неизвестно"));
}

// While the server is silent the user can still press "Отмена" in the progress window: the
// mailing stops at once, the archive and the message say it was cut short.
TEST_P(Mailing, TheProgressWindowsCancelStopsAMailingThatHangs)
{
    server.goSilentAfterData();
    t->g.poemella = true;  // three letters: the first hangs, the others are never tried
    // The timer is set before the mailing starts because sendFromTheForm returns only when the
    // mailing is over. It fires while the program waits for the server, and the window is found by
    // its object name, as the test has no pointer to it.
    QTimer::singleShot(500, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"progress" && w->isVisible())
                if (auto* cancel = w->findChild<QPushButton*>(QStringLiteral("Cancel")))
                    cancel->click();
    });
    QElapsedTimer clock;
    clock.start();
    sendFromTheForm();
    EXPECT_LT(clock.elapsed(), 30000);

    ASSERT_FALSE(t->prompter.errors.isEmpty());
    EXPECT_TRUE(t->prompter.errors.last().startsWith(QStringLiteral("Отправлено сообщений: 0 из 3.\nПричина: "
                                                                   "отправка прервана пользователем")))
        << t->prompter.errors.last().toStdString();
    auto rows = archive();
    data::WorkTable& a = rows->table(u"rows");
    // Only the letter that was under way is archived. The two that were never tried leave no rows,
    // though the message to the user still counts them among the 3.
    ASSERT_EQ(a.viewCount(), 1);
    a.first();
    EXPECT_FALSE(a.logical(u"kl"));
    EXPECT_TRUE(a.text(u"rez").startsWith(QStringLiteral("отправка прервана пользователем"))) << a.text(u"rez").toStdString();
}

TEST_P(Mailing, TheCardWritesToOneEmployeeAndShowsOnlyTheirMessages)
{
    ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok());
    data::WorkTable& staff = vade();
    // Record numbers start at 1, so 0 means not found. The row is looked up by nfam because its
    // place in the loaded table is not fixed.
    int petrova = 0;
    for (int recno : staff.view())
        if (staff.valueAt(recno, u"nfam").toInt() == 2)
            petrova = recno;
    ASSERT_GT(petrova, 0);

    t->prompter.onForm([](QDialog& form) {
        EXPECT_EQ(form.objectName(), QStringLiteral("meot1sot"));
        EXPECT_EQ(child<QLabel>(form, "Label1")->text(), QStringLiteral("Кому: Петрова А. И. <petrova@example.ru>"));
        child<QLineEdit>(form, "Text1")->setText(QStringLiteral("Справка готова"));
        child<QPushButton>(form, "Command1")->click();
    });
    mail::openMailToEmployee(t->ctx, petrova);
    // Петрова is among the recipients of this mailing too, yet her own archive must still show one
    // row, while the common archive shows both.
    sendFromTheForm();  // and a mailing to everyone
    ASSERT_EQ(server.messages().size(), 2u);
    // A letter from the card names its recipient openly, unlike a mailing.
    EXPECT_EQ(header(server.messages()[0].data, "To"), QByteArray("petrova@example.ru"));

    // Opens an archive form and returns the number of rows in its grid. The initial -1 sets a form
    // that never opened apart from an empty archive, which gives 0.
    auto shownRows = [this](const std::function<void()>& open) {
        int rows = -1;
        t->prompter.onForm([&rows](QDialog& form) { rows = child<QTableView>(form, "Grid1")->model()->rowCount(); });
        open();
        return rows;
    };
    EXPECT_EQ(shownRows([&] { mail::openEmployeeMailArchive(t->ctx, petrova); }), 1);
    EXPECT_EQ(shownRows([&] { mail::openMailArchive(t->ctx); }), 2);
    // The last two forms shown, in the order they were opened: the employee's archive, then the
    // common one.
    EXPECT_EQ(t->prompter.forms.mid(t->prompter.forms.size() - 2),
              (QStringList{QStringLiteral("meot1sots"), QStringLiteral("arras")}));
}

// The tests above are parameterised by database, and this line makes them run on each one.
SHTATORIA_ON_EACH_DATABASE(Mailing);

}  // namespace
