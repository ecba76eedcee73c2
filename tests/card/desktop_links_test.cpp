#include "card/desktop_links.h"

#include "dialogs_fixture.h"

namespace {

using dialogs_testing::CardFixture;

struct LinkCase {
    const char* name;
    const char16_t* typed;
    const char* url;  // nullptr: refused
};

void PrintTo(const LinkCase& c, std::ostream* out)
{
    *out << c.name;
}

class MailAddress : public ::testing::TestWithParam<LinkCase> {};

TEST_P(MailAddress, FirstAddressAsMailto)
{
    const LinkCase& c = GetParam();
    const std::optional<QUrl> url = card::mailUrl(QString::fromUtf16(c.typed));
    if (!c.url) {
        EXPECT_FALSE(url.has_value()) << url->toString().toStdString();
        return;
    }
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->toString(QUrl::FullyEncoded).toStdString(), c.url);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MailAddress,
    ::testing::Values(LinkCase{"single", u" ivanov@firma.ru ", "mailto:ivanov@firma.ru"},
                      LinkCase{"twoAddresses", u"ivanov@firma.ru, petrov@firma.ru", "mailto:ivanov@firma.ru"},
                      LinkCase{"trailingComma", u"ivanov@firma.ru,", "mailto:ivanov@firma.ru"},
                      // A query cannot ride along and attach a file to the new message.
                      LinkCase{"queryStaysInTheAddress", u"a@b.ru?attach=/etc/passwd", "mailto:a@b.ru%3Fattach=/etc/passwd"},
                      LinkCase{"noAtSign", u"www.firma.ru", nullptr},
                      LinkCase{"empty", u"", nullptr}),
    [](const ::testing::TestParamInfo<LinkCase>& p) { return std::string(p.param.name); });

class WebAddress : public ::testing::TestWithParam<LinkCase> {};

TEST_P(WebAddress, HttpOrHttpsOnly)
{
    const LinkCase& c = GetParam();
    const std::optional<QUrl> url = card::webUrl(QString::fromUtf16(c.typed));
    if (!c.url) {
        EXPECT_FALSE(url.has_value()) << url->toString().toStdString();
        return;
    }
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->toString(QUrl::FullyEncoded).toStdString(), c.url);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddress,
    ::testing::Values(LinkCase{"noScheme", u" www.firma.ru ", "https://www.firma.ru"},
                      LinkCase{"hostWithPort", u"firma.ru:8080/kadry", "https://firma.ru:8080/kadry"},
                      LinkCase{"http", u"http://firma.ru/", "http://firma.ru/"},
                      LinkCase{"httpsUpper", u"HTTPS://firma.ru", "https://firma.ru"},
                      LinkCase{"file", u"file:///etc/passwd", nullptr},
                      LinkCase{"script", u"javascript:alert(1)", nullptr},
                      LinkCase{"program", u"C:\\Windows\\calc.exe", nullptr},
                      LinkCase{"empty", u"  ", nullptr}),
    [](const ::testing::TestParamInfo<LinkCase>& p) { return std::string(p.param.name); });

class DesktopLinks : public CardFixture {
protected:
    data::FieldValues employee() const override
    {
        data::FieldValues v = CardFixture::employee();
        v[QStringLiteral("email")] = QStringLiteral("petrov@firma.ru, p@home.ru");
        v[QStringLiteral("www")] = QStringLiteral("firma.ru");
        return v;
    }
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
    vade().setValueAt(t->g.nomrec, u"www", QStringLiteral("javascript:alert(1)"));
    card::openMail(*session, recorder());
    card::openWeb(*session, recorder());
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://firma.ru/kadry")});
    EXPECT_EQ(t->prompter.shown.size(), 2);
}

SHTATORIA_ON_EACH_DATABASE(DesktopLinks);

}  // namespace
