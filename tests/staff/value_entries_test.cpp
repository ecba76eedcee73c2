#include "staff/value_entries.h"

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

}  // namespace
