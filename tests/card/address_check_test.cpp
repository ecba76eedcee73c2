/*
 * Drives card::checkAddress against a small HTTP server on the loopback interface and looks at
 * both ends: the request that arrived and what the user was shown. The fixture gives the employee
 * an address block, switches the check on and sets a key. The server lives in the test's own
 * thread, so it can answer only while checkAddress lets events run, and the tests read the results
 * as soon as that call returns. The last test skips the network and feeds answers straight to
 * readFinding.
 */
#include "card/address_check.h"
#include "card/address_check_result.h"

#include "card_fixture.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using card_testing::EditCardTest;

constexpr const char* secretKey = "k3y-0f-the-0ffice";

// The address service as a stand-in on this computer: it keeps the request it got and
// answers every request with `status` and `body`.
class StandInService {
public:
    StandInService(int status, QByteArray answer) : status_(status), body_(std::move(answer))
    {
        // Port 0 lets the system pick a free port, which url() reads back, so a port already in
        // use cannot break the test.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, hence the loop. The socket as
            // context object ends the handler together with the socket.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/suggest/address").arg(server_.serverPort()));
    }
    // These three are read by the tests and describe the last complete request. Here body is what
    // the client sent, while body_ is the reply to send.
    int requests = 0;
    QByteArray head;
    QByteArray body;

private:
    // TCP may deliver a request in pieces, so each piece is gathered in buffer_ and nothing is
    // answered before the headers and the whole body are there. The buffer is shared by all
    // sockets, which presumes one request at a time.
    void read(QTcpSocket* socket)
    {
        buffer_ += socket->readAll();
        const qsizetype end = buffer_.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray headers = buffer_.left(end);
        qsizetype length = 0;
        // Splitting at the line feed leaves a carriage return on each line, which trimmed()
        // removes: "Content-Length: 42" loses its first 15 characters and becomes 42. Without that
        // header the length stays 0.
        for (const QByteArray& line : headers.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        // The 4 covers the separator after the headers: 200 bytes of headers and a body of 50 need
        // 254 in the buffer.
        if (buffer_.size() < end + 4 + length)
            return;
        ++requests;
        head = headers;
        body = buffer_.mid(end + 4, length);
        buffer_.clear();
        const QByteArray reason = status_ == 200 ? "OK" : "Forbidden";
        socket->write("HTTP/1.1 " + QByteArray::number(status_) + ' ' + reason
                      + "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(body_.size()) + "\r\n\r\n" + body_);
        // Qt closes the connection only after the pending bytes have been written, so the reply is
        // not cut off.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    int status_;
    QByteArray body_;
    QByteArray buffer_;
};

const QByteArray foundAnswer = R"({"suggestions":[{"value":"г Химки, ул Ленина, д 5, кв 7",
  "unrestricted_value":"141400, Московская обл, г Химки, ул Ленина, д 5, кв 7",
  "data":{"postal_code":"141400","city":"Химки","street":"Ленина","house":"5","block":null,"flat":"7"}}]})";

class AddressCheck : public EditCardTest {
protected:
    data::FieldValues employee() const override
    {
        data::FieldValues v = EditCardTest::employee();
        v[QStringLiteral("spezva")] = QStringLiteral("Россия");
        // One digit away from the 141400 in foundAnswer. City, street, house and flat agree with
        // it, which leaves the index as the difference to be reported.
        v[QStringLiteral("mregind")] = QStringLiteral("141401");
        v[QStringLiteral("mreggor")] = QStringLiteral("Химки");
        v[QStringLiteral("mregul")] = QStringLiteral("Ленина");
        v[QStringLiteral("mregdom")] = QStringLiteral("5");
        v[QStringLiteral("mregkv")] = QStringLiteral("7");
        return v;
    }
    void SetUp() override
    {
        EditCardTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be noticed here before t is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        t->g.ddtyes = true;
        t->g.dadatakey = QString::fromLatin1(secretKey);
    }
    // Everything the user was shown and the error log.
    QString everythingShown(const QString& resultText)
    {
        // The tests search this joined text for the key. A log that cannot be opened counts as
        // empty.
        QFile log(t->errors.logFile());
        const QString logged = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        return (t->prompter.shown + t->prompter.errors + t->reported + QStringList{resultText, logged})
            .join(QLatin1Char('\n'));
    }
};

TEST_P(AddressCheck, SendsTheBlockWithTheKeyAndShowsWhereTheCardDiffers)
{
    StandInService service(200, foundAnswer);
    QString shown;
    // The form reaches this handler while checkAddress is still running, so the handler must be in
    // place before the call.
    t->prompter.onForm([&shown](QDialog& d) {
        shown = static_cast<card::AddressCheckResult&>(d).text();
        d.accept();
    });
    card::checkAddress(*session, true, service.url());

    ASSERT_EQ(service.requests, 1);
    EXPECT_TRUE(service.head.startsWith("POST /suggest/address"));
    EXPECT_TRUE(service.head.contains(QByteArray("Authorization: Token ") + secretKey));
    const QJsonObject asked = QJsonDocument::fromJson(service.body).object();
    EXPECT_EQ(asked.value(QStringLiteral("query")).toString(), QStringLiteral("Россия, 141401, Химки, Ленина, д 5, кв 7"));

    EXPECT_EQ(t->prompter.forms, QStringList{QStringLiteral("dadataadr")});
    EXPECT_TRUE(shown.contains(QStringLiteral("141400, Московская обл, г Химки, ул Ленина, д 5, кв 7")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Почтовый индекс: в карточке «141401», по справочнику «141400»")));
    // The street is the same on both sides, and parts that agree get no line.
    EXPECT_FALSE(shown.contains(QStringLiteral("Улица:")));
    // Only shown: the card and the server keep the typed index.
    EXPECT_EQ(server("vade", "mregind").toString(), QStringLiteral("141401"));
    EXPECT_EQ(session->employee().text(u"mregind").trimmed(), QStringLiteral("141401"));
    EXPECT_FALSE(everythingShown(shown).contains(QString::fromLatin1(secretKey)));
}

TEST_P(AddressCheck, RefusedKeyIsSaidWithoutTheKey)
{
    StandInService service(403, R"({"message":"Forbidden"})");
    card::checkAddress(*session, true, service.url());
    EXPECT_EQ(service.requests, 1);
    ASSERT_EQ(t->prompter.errors.size(), 1);
    EXPECT_TRUE(t->prompter.errors.first().contains(QStringLiteral("ключ")));
    EXPECT_TRUE(t->prompter.forms.isEmpty());
    EXPECT_FALSE(everythingShown(QString()).contains(QString::fromLatin1(secretKey)));
}

TEST_P(AddressCheck, NothingIsAskedWhenSwitchedOffWithoutKeyOrOverPlainHttpElsewhere)
{
    StandInService service(200, foundAnswer);
    // Switching off is silent. The missing key and the foreign plain http address below each add
    // one error, which makes the two counted at the end.
    t->g.ddtyes = false;
    card::checkAddress(*session, true, service.url());
    EXPECT_TRUE(t->prompter.errors.isEmpty());

    t->g.ddtyes = true;
    t->g.dadatakey.clear();
    card::checkAddress(*session, true, service.url());

    t->g.dadatakey = QString::fromLatin1(secretKey);
    card::checkAddress(*session, true, QUrl(QStringLiteral("http://suggestions.example.ru/suggest/address")));

    EXPECT_EQ(service.requests, 0);
    EXPECT_EQ(t->prompter.errors.size(), 2);
    EXPECT_TRUE(t->prompter.forms.isEmpty());
}

TEST_P(AddressCheck, AnswersTheServiceMayGive)
{
    const int recno = t->g.nomrec;
    // An empty list is a valid answer, a finding without an address. Text that is not JSON, or
    // JSON without suggestions, gives no finding at all.
    const std::optional<card::AddressFinding> none = card::readFinding(R"({"suggestions":[]})", vade(), recno, true);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->address.isEmpty());
    EXPECT_FALSE(card::readFinding("<html>502</html>", vade(), recno, true).has_value());
    EXPECT_FALSE(card::readFinding(R"({"message":"x"})", vade(), recno, true).has_value());
    // The residence block of this employee is empty: every part the service names differs.
    const std::optional<card::AddressFinding> residence = card::readFinding(foundAnswer, vade(), recno, false);
    ASSERT_TRUE(residence.has_value());
    // Index, city, street, house and flat differ; the block is null in the answer and empty on the
    // card, so it does not count.
    EXPECT_EQ(residence->differences.size(), 5u);
}

SHTATORIA_ON_EACH_DATABASE(AddressCheck);

}  // namespace
