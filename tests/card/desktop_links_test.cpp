/*
 * Checks how an address typed into the card becomes a link for the desktop. The case table tries
 * card::mailUrl and card::webUrl directly, with no card or database. The DesktopLinks tests then
 * go through card::openMail and card::openWeb on an open edit card, where a recorder takes the
 * place of the desktop and keeps the links it is handed.
 */
#include "card/desktop_links.h"

#include "card_fixture.h"

namespace {

using card_testing::EditCardTest;

// An address as typed into the card and the link the desktop is handed for it.
struct LinkCase {
    const char* name;
    // A pointer to the function lets one table and one test body serve both kinds of link.
    std::optional<QUrl> (*link)(const QString&);  // card::mailUrl or card::webUrl
    const char16_t* typed;
    const char* url;  // nullptr: refused
};

// GoogleTest finds this by argument lookup and prints the case name; otherwise it would dump the
// bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* out)
{
    *out << c.name;
}

class AddressLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(AddressLink, MailtoOfTheFirstAddressOrHttpOrHttpsOnly)
{
    const LinkCase& c = GetParam();
    const std::optional<QUrl> url = c.link(QString::fromUtf16(c.typed));
    // A refused case has to end here, because the comparison below would build a string from a
    // null pointer. The text after EXPECT_FALSE is evaluated only on failure, when the link does
    // have a value.
    if (!c.url) {
        EXPECT_FALSE(url.has_value()) << url->toString().toStdString();
        return;
    }
    ASSERT_TRUE(url.has_value());
    // The fully encoded form keeps %3F visible, which tells a question mark inside the address
    // from the start of a query.
    EXPECT_EQ(url->toString(QUrl::FullyEncoded).toStdString(), c.url);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddressLink,
    ::testing::Values(
        LinkCase{"mailSingle", card::mailUrl, u" ivanov@firma.ru ", "mailto:ivanov@firma.ru"},
        LinkCase{"mailTwoAddresses", card::mailUrl, u"ivanov@firma.ru, petrov@firma.ru", "mailto:ivanov@firma.ru"},
        LinkCase{"mailTrailingComma", card::mailUrl, u"ivanov@firma.ru,", "mailto:ivanov@firma.ru"},
        // A query cannot ride along and attach a file to the new message.
        LinkCase{"mailQueryStaysInTheAddress", card::mailUrl, u"a@b.ru?attach=/etc/passwd",
                 "mailto:a@b.ru%3Fattach=/etc/passwd"},
        LinkCase{"mailNoAtSign", card::mailUrl, u"www.firma.ru", nullptr},
        LinkCase{"mailEmpty", card::mailUrl, u"", nullptr},
        LinkCase{"webNoScheme", card::webUrl, u" www.firma.ru ", "https://www.firma.ru"},
        LinkCase{"webHostWithPort", card::webUrl, u"firma.ru:8080/kadry", "https://firma.ru:8080/kadry"},
        LinkCase{"webHttp", card::webUrl, u"http://firma.ru/", "http://firma.ru/"},
        LinkCase{"webHttpsUpper", card::webUrl, u"HTTPS://firma.ru", "https://firma.ru"},
        LinkCase{"webFile", card::webUrl, u"file:///etc/passwd", nullptr},
        LinkCase{"webScript", card::webUrl, u"javascript:alert(1)", nullptr},
        LinkCase{"webProgram", card::webUrl, u"C:\\Windows\\calc.exe", nullptr},
        LinkCase{"webEmpty", card::webUrl, u"  ", nullptr}),
    [](const ::testing::TestParamInfo<LinkCase>& p) { return std::string(p.param.name); });

class DesktopLinks : public EditCardTest {
protected:
    // Extends the base employee: two mail addresses in one field, and a site without a scheme.
    data::FieldValues employee() const override
    {
        data::FieldValues v = EditCardTest::employee();
        v[QStringLiteral("email")] = QStringLiteral("petrov@firma.ru, p@home.ru");
        v[QStringLiteral("www")] = QStringLiteral("firma.ru");
        return v;
    }
    // The opener writes into this fixture's list, so it must not be used after the test ends.
    // Returning true reports the link as opened.
    card::UrlOpener recorder()
    {
        return [this](const QUrl& url) {
            opened << url.toString();
            return true;
        };
    }
    QStringList opened;
};

TEST_P(DesktopLinks, ButtonsHandTheEmployeesAddressesToTheDesktop)
{
    card::openMail(*session, recorder());
    card::openWeb(*session, recorder());
    EXPECT_EQ(opened, (QStringList{QStringLiteral("mailto:petrov@firma.ru"), QStringLiteral("https://firma.ru")}));
}

TEST_P(DesktopLinks, MailFieldWithoutAtSignOpensAsWebAddressAndEmptyFieldsOpenNothing)
{
    vade().setValueAt(t->g.nomrec, u"email", QStringLiteral("firma.ru/kadry"));
    card::openMail(*session, recorder());
    vade().setValueAt(t->g.nomrec, u"email", QString());
    // The mail field is now empty and the web field holds a scheme that is refused, so both calls
    // below open nothing.
    vade().setValueAt(t->g.nomrec, u"www", QStringLiteral("javascript:alert(1)"));
    card::openMail(*session, recorder());
    card::openWeb(*session, recorder());
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://firma.ru/kadry")});
    // One message for each of the two calls that opened nothing; the first call showed none.
    EXPECT_EQ(t->prompter.shown.size(), 2);
}

SHTATORIA_ON_EACH_DATABASE(DesktopLinks);

}  // namespace
