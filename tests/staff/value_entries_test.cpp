#include "staff/value_entries.h"

#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"

#include "test_databases.h"

#include <gtest/gtest.h>

namespace {

using staff::SameEntry;
using staff::ValueEntry;

std::vector<ValueEntry> entries(std::initializer_list<QStringList> list) { return list; }

// The one listing of a picker of values: the usual entries as given, then a code list's and
// the stored values each by name; trimmed, without empty names, each entry once. The card
// counts a name once whatever its case and note; a section tells apart what any field does.
TEST(ValueEntries, UsualThenCodeListThenStoredEachOnce)
{
    const struct {
        const char* what;
        staff::ValueSources sources;
        std::vector<ValueEntry> listed;
    } cases[] = {
        {"a card's citizenship: a coded or held name the closed list has is left out, in any case",
         {entries({{u" Гражданин РФ "_qs, u"1"_qs}, {u"Лицо без гражданства"_qs, u"3"_qs}}),
          entries({{u"Украина"_qs, u"804"_qs}, {u"Армения"_qs, u"051"_qs}, {u"гражданин рф"_qs, u"643"_qs}}),
          entries({{u"Эстония"_qs}, {QString()}, {u"Армения"_qs}, {u"  "_qs}, {u"Белоруссия "_qs}}),
          SameEntry::SameName, Qt::CaseInsensitive},
         entries({{u"Гражданин РФ"_qs, u"1"_qs},
                  {u"Лицо без гражданства"_qs, u"3"_qs},
                  {u"Армения"_qs, u"051"_qs},
                  {u"Украина"_qs, u"804"_qs},
                  {u"Белоруссия"_qs},
                  {u"Эстония"_qs}})},
        {"a section's languages: the same name with another code is another entry",
         {entries({{u"Английский"_qs, u"01"_qs}}),
          {},
          entries({{u"Немецкий"_qs, u"02"_qs},
                   {u"Английский"_qs, u"01"_qs},
                   {u"Английский"_qs, u"1"_qs},
                   {u" Французский "_qs, u" 03"_qs}}),
          SameEntry::SameTexts, Qt::CaseSensitive},
         entries({{u"Английский"_qs, u"01"_qs},
                  {u"Английский"_qs, u"1"_qs},
                  {u"Немецкий"_qs, u"02"_qs},
                  {u"Французский"_qs, u"03"_qs}})},
        {"a section's penalty kinds, letter case not telling texts apart",
         {entries({{u"Выговор"_qs}}), {}, entries({{u"выговор"_qs}, {u"опоздание"_qs}, {u"Выговор "_qs}}),
          SameEntry::SameTexts, Qt::CaseInsensitive},
         entries({{u"Выговор"_qs}, {u"опоздание"_qs}})},
        {"the same, letter case telling them apart",
         {entries({{u"Выговор"_qs}}), {}, entries({{u"опоздание"_qs}, {u"Выговор "_qs}}), SameEntry::SameTexts,
          Qt::CaseSensitive},
         entries({{u"Выговор"_qs}, {u"опоздание"_qs}})},
        {"nothing to list", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ValueEntry> listed = staff::listedValues(c.sources);
        ASSERT_EQ(listed.size(), c.listed.size());
        for (size_t i = 0; i < listed.size(); ++i)
            EXPECT_EQ(listed[i], c.listed[i]) << i << ": " << listed[i].join(u'|').toStdString();
    }
}

// The stored values are gathered where the caller says: the server's rows or a working
// table, a row's fields as one entry or each field alone, and listed after the closed list.
class StoredValueEntries : public testing_support::OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Two languages on the server, one of them twice.
        const struct {
            qint64 key;
            const char* name;
            const char* code;
        } rows[] = {{1, "Немецкий", "02"}, {2, "Английский", "01"}, {3, "Немецкий", "02"}};
        for (const auto& r : rows)
            ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"jazik"),
                                        {{QStringLiteral("nono"), r.key},
                                         {QStringLiteral("nn"), r.key},
                                         {QStringLiteral("jazz"), QString::fromUtf8(r.name)},
                                         {QStringLiteral("njaz"), QString::fromUtf8(r.code)}})
                            .ok());
        // The card's two names of an address, one row deleted.
        auto held = std::make_unique<data::WorkTable>(
            QStringLiteral("vade"), std::vector<data::FieldDef>{{QStringLiteral("gorod"), data::FieldKind::Text},
                                                                {QStringLiteral("gorod1"), data::FieldKind::Text}});
        held->append({{QStringLiteral("gorod"), QStringLiteral("Тверь")}, {QStringLiteral("gorod1"), QStringLiteral("Курск")}});
        held->append({{QStringLiteral("gorod"), QStringLiteral("Омск")}, {QStringLiteral("gorod1"), QStringLiteral("Тверь")}});
        held->append({{QStringLiteral("gorod"), QStringLiteral("Пермь")}, {QStringLiteral("gorod1"), QString()}});
        held->removeAt(3);
        ws.put(std::move(held));
    }
    data::Workspace ws;
};

TEST_P(StoredValueEntries, GatheredWhereTheCallerSays)
{
    using staff::StoredIn;
    const struct {
        const char* what;
        staff::StoredValues stored;
        std::vector<ValueEntry> listed;
    } cases[] = {
        {"a section's languages from the server, name and code together",
         {StoredIn::Server, QStringLiteral("jazik"), {QStringLiteral("jazz"), QStringLiteral("njaz")}, true},
         entries({{u"Русский"_qs}, {u"Английский"_qs, u"01"_qs}, {u"Немецкий"_qs, u"02"_qs}})},
        {"the same, each field alone",
         {StoredIn::Server, QStringLiteral("jazik"), {QStringLiteral("jazz"), QStringLiteral("njaz")}, false},
         entries({{u"Русский"_qs}, {u"01"_qs}, {u"02"_qs}, {u"Английский"_qs}, {u"Немецкий"_qs}})},
        {"a card's towns from the working table, each field alone",
         {StoredIn::WorkingTable, QStringLiteral("vade"), {QStringLiteral("gorod"), QStringLiteral("gorod1")}, false},
         entries({{u"Русский"_qs}, {u"Курск"_qs}, {u"Омск"_qs}, {u"Тверь"_qs}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        staff::ValueSources given;
        given.closed = entries({{u"Русский"_qs}});
        const auto listed = staff::listedValues(db(), ws, given, c.stored);
        ASSERT_TRUE(listed.ok()) << listed.status.message().toStdString();
        ASSERT_EQ(listed.value.size(), c.listed.size());
        for (size_t i = 0; i < c.listed.size(); ++i)
            EXPECT_EQ(listed.value[i], c.listed[i]) << i << ": " << listed.value[i].join(u'|').toStdString();
    }

    // A table the server does not know is refused, not asked for.
    const auto refused = staff::listedValues(db(), ws, {}, {StoredIn::Server, QStringLiteral("nosuch"), {QStringLiteral("jazz")}, true});
    EXPECT_FALSE(refused.ok());
}

SHTATORIA_ON_EACH_DATABASE(StoredValueEntries);

}  // namespace
